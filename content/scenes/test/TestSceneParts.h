#pragma once
// What the test scenes share: a camera looking down on a small stage, the pointer dispatcher,
// the debug overlay, a canvas with the scene's title and hint, touch input, plain shapes.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace content::test_scenes {

struct StageDef {
    std::string title{};
    std::string hint{};
    engine::Vector3 cameraPosition{0, 13, -6};
    engine::Vector3 cameraAngles{64, 0, 0};
};

// Camera, event system, debug overlay and the title canvas; returns the canvas.
engine::GameObject& BuildStage(const StageDef& def);
// The InputManager and the full-screen surface where touches begin, at the back of `canvas`.
void BuildTouchInput(engine::GameObject& canvas);

std::shared_ptr<engine::Material> ColoredMaterial(const engine::Color& color, const std::string& name);

struct ShapeDef {
    std::string name{};
    engine::Transform* parent = nullptr;
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 eulerAngles{0, 0, 0};
    engine::Vector3 scale{1, 1, 1};
    bool active = true;

    engine::PrimitiveType primitive = engine::PrimitiveType::Cube;
    engine::Color color = engine::Color::WHITE;
};

// A primitive with a mesh renderer of its own colour.
engine::GameObject& MakeShape(const ShapeDef& def);
// The floor of the stage: `size` world units across x and z, centred at `centreZ`.
engine::GameObject& MakeGround(const engine::Color& color, float centreZ, engine::Vector2 size);

}  // namespace content::test_scenes
