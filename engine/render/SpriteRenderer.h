#pragma once
// Draws a sprite (by name) as a rectangle in the object's xy plane, centred on the object.

#include <string>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
public:
    RendererKind kind() const override { return RendererKind::Sprite; }

    std::string sprite;  // empty: nothing is drawn
    Color color = Color::WHITE;
    bool flipX = false;
    bool flipY = false;
    // The drawn size in local units, before the transform's scale.
    Vector2 size{1.0f, 1.0f};
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // Drawn turned toward the camera instead of with the object's rotation.
    bool faceCamera = false;

    Bounds bounds() const override;
};

}  // namespace engine
