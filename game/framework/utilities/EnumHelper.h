#pragma once
// All values of an enumeration, listed once per type: ascending by the value read as unsigned, so
// negative members come last. The values come from the type's EnumValues specialisation.

#include <algorithm>
#include <type_traits>
#include <vector>

#include "game/framework/utilities/EnumValues.h"

namespace game {

template <class TEnum>
requires std::is_enum_v<TEnum>
class EnumHelper {
public:
    static const std::vector<TEnum>& GetAllValues() {
        static const std::vector<TEnum> cache = Build();
        return cache;
    }

private:
    static std::vector<TEnum> Build() {
        using Unsigned = std::make_unsigned_t<std::underlying_type_t<TEnum>>;
        std::vector<TEnum> values(std::begin(EnumValues<TEnum>::values), std::end(EnumValues<TEnum>::values));
        std::stable_sort(values.begin(), values.end(), [](TEnum a, TEnum b) {
            return static_cast<Unsigned>(a) < static_cast<Unsigned>(b);
        });
        return values;
    }
};

}  // namespace game
