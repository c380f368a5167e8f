#pragma once
// Strict readers for the records the game keeps in JSON files: a value is read only when it is of
// its field's kind and fits its type, never converted (see engine/io/SavedValue.h); one that
// can't be read says why, as a clause for a log line. Scalars read as engine::ReadSavedValue
// reads them, a record type through its static ReadJson(json, record, why); lists are read item
// by item by the save layer (SaveUtility::ReadListSkippingBadItems).

#include <string>
#include <string_view>

#include "engine/io/Json.h"
#include "engine/io/SavedValue.h"

namespace game {

// True with the value in `out`; otherwise false with the reason in `why` (`out` is then unusable).
template <class T>
bool ReadJsonValue(const engine::Json& json, T& out, std::string& why) {
    if constexpr (requires { T::ReadJson(json, out, why); }) {
        return T::ReadJson(json, out, why);
    } else {
        return engine::ReadSavedValue(json, out, why);
    }
}

// Member `name` of an object, which must be there.
template <class T>
bool ReadJsonMember(const engine::Json& object, std::string_view name, T& out, std::string& why) {
    const std::string quoted = engine::DumpJson(engine::Json(name));
    const auto member = object.find(name);
    if (member == object.end()) {
        why = "it has no " + quoted;
        return false;
    }
    if (ReadJsonValue(*member, out, why)) return true;
    why = quoted + ": " + why;
    return false;
}

}  // namespace game
