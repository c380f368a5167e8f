#pragma once
// Typed reads of single values from saved JSON, which a crash, a disk or a player may have
// damaged: a value is taken only when it is of the kind the reader asks for and fits its type, and
// is never converted on the way (a fraction is not cut to an integer, true is not 1, null is not
// 0, a number is not text). An integer reads as a floating-point value. A value that can't be read
// says why, as a clause that can end a log line: "it is JSON string, not an integer".

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/io/Json.h"

namespace engine {

// "it is JSON <kind>, not <wanted>"; for a discarded value, what ParseSavedJson discards.
std::string SavedKindMismatch(const Json& value, std::string_view wanted);
// "it is outside <min> to <max>".
std::string SavedRangeMismatch(int64_t min, int64_t max);

// True with the value in `out`; otherwise false, `out` untouched and the reason in `why`.
template <class T>
bool ReadSavedValue(const Json& json, T& out, std::string& why) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            why = SavedKindMismatch(json, "true or false");
            return false;
        }
        out = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!json.is_number_integer()) {
            why = json.is_number_float() ? "it is a floating-point number, not an integer"
                                         : SavedKindMismatch(json, "an integer");
            return false;
        }
        const bool fits = json.is_number_unsigned() ? std::in_range<T>(json.get<uint64_t>())
                                                    : std::in_range<T>(json.get<int64_t>());
        if (!fits) {
            using Limits = std::numeric_limits<T>;
            why = SavedRangeMismatch(int64_t(Limits::min()), std::in_range<int64_t>(Limits::max())
                                                                 ? int64_t(Limits::max())
                                                                 : std::numeric_limits<int64_t>::max());
            return false;
        }
        out = json.is_number_unsigned() ? T(json.get<uint64_t>()) : T(json.get<int64_t>());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) {
            why = SavedKindMismatch(json, "a number");
            return false;
        }
        const double value = json.get<double>();
        // The saved-JSON reader holds finite doubles only; a narrower type may still not hold it.
        if (!(value >= double(std::numeric_limits<T>::lowest()) &&
              value <= double(std::numeric_limits<T>::max()))) {
            why =
                "it is beyond the range of a " + std::string(sizeof(T) == sizeof(float) ? "float" : "double");
            return false;
        }
        out = static_cast<T>(value);
    } else {
        static_assert(std::is_same_v<T, std::string>, "a saved value is a number, a boolean or text");
        if (!json.is_string()) {
            why = SavedKindMismatch(json, "text");
            return false;
        }
        out = json.get<std::string>();
    }
    return true;
}

}  // namespace engine
