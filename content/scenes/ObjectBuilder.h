#pragma once
// Builds scene objects (not user interface) from definition structs that name only what differs
// from the defaults, as an editor's scene file would store them:
//
//     GameObject& area = objects::MakeObject({.name = "PlayerArea0", .parent = &field,
//                                             .position = {-6, 0, -4}});
//     objects::MakeSprite({.name = "Body", .parent = &area.transform(), .sprite = "unit_cop_rookie"});
//
// Every definition starts with the placement fields in one order (name, parent, position,
// eulerAngles, scale, active); positions and angles are local to the parent.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/SpriteRenderer.h"

namespace content::objects {

struct ObjectDef {
    std::string name{};
    engine::Transform* parent = nullptr;
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 eulerAngles{0, 0, 0};
    engine::Vector3 scale{1, 1, 1};
    bool active = true;
};

struct SpriteDef {
    std::string name{};
    engine::Transform* parent = nullptr;
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 eulerAngles{0, 0, 0};
    engine::Vector3 scale{1, 1, 1};
    bool active = true;

    std::string sprite{};
    engine::Vector2 size{1, 1};  // world units
    engine::Color color = engine::Color::WHITE;
    bool faceCamera = false;
    bool flipX = false;
    int sortingOrder = 0;
};

engine::GameObject& MakeObject(const ObjectDef& def);
engine::SpriteRenderer& MakeSprite(const SpriteDef& def);

}  // namespace content::objects
