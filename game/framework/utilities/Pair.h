#pragma once
// A two-field value record; the element of the key-value store files, written as
// {"left":...,"right":...}.

#include "engine/io/Json.h"
#include "game/framework/utilities/JsonRead.h"

namespace game {

template <class L, class R>
struct Pair {
    L left{};
    R right{};

    friend bool operator==(const Pair&, const Pair&) = default;
};

template <class L, class R>
void to_json(engine::Json& json, const Pair<L, R>& pair) {
    json = engine::Json::object();
    json["left"] = pair.left;
    json["right"] = pair.right;
}

template <class L, class R>
void from_json(const engine::Json& json, Pair<L, R>& pair) {
    ReadJsonMember(json, "left", pair.left);
    ReadJsonMember(json, "right", pair.right);
}

}  // namespace game
