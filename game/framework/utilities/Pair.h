#pragma once
// A two-field value record; the element of the key-value store files, written as
// {"left":...,"right":...}. Both members must be there to read it.

#include <string>

#include "engine/io/Json.h"
#include "engine/io/SavedValue.h"
#include "game/framework/utilities/JsonRead.h"

namespace game {

template <class L, class R>
struct Pair {
    L left{};
    R right{};

    friend bool operator==(const Pair&, const Pair&) = default;

    static bool ReadJson(const engine::Json& json, Pair& out, std::string& why) {
        if (!json.is_object()) {
            why = engine::SavedKindMismatch(json, "an object");
            return false;
        }
        return ReadJsonMember(json, "left", out.left, why) && ReadJsonMember(json, "right", out.right, why);
    }
};

template <class L, class R>
void to_json(engine::Json& json, const Pair<L, R>& pair) {
    json = engine::Json::object();
    json["left"] = pair.left;
    json["right"] = pair.right;
}

}  // namespace game
