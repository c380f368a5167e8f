#pragma once
// Builds user-interface objects the way an editor would author them: a rectangle placed by
// anchors, then its graphic or control. Every screen of the game is assembled from these.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace content {

// The portrait screen every canvas is laid out for; the scaler matches width and height evenly.
inline constexpr engine::Vector2 REFERENCE_RESOLUTION{1080.0f, 1920.0f};

struct Anchors {
    engine::Vector2 min{0.5f, 0.5f};
    engine::Vector2 max{0.5f, 0.5f};

    static Anchors Stretch() { return {{0, 0}, {1, 1}}; }
    static Anchors At(float x, float y) { return {{x, y}, {x, y}}; }
    static Anchors Top() { return At(0.5f, 1.0f); }
    static Anchors Bottom() { return At(0.5f, 0.0f); }
    static Anchors Center() { return At(0.5f, 0.5f); }
};

// A screen-overlay canvas with a scaler and a raycaster.
engine::GameObject& CreateOverlayCanvas(const std::string& name, int sortingOrder,
                                        engine::Transform* parent = nullptr);
// The scene's pointer dispatcher.
engine::GameObject& CreateEventSystem();

// A bare rectangle: `size` is the size delta (the full size when both anchors meet).
engine::RectTransform& CreateRect(const std::string& name, engine::Transform& parent, Anchors anchors,
                                  engine::Vector2 position = {0, 0}, engine::Vector2 size = {0, 0});
engine::Image& CreateImage(const std::string& name, engine::Transform& parent, Anchors anchors,
                           engine::Vector2 position, engine::Vector2 size, const std::string& sprite,
                           engine::Color color = engine::Color::WHITE);
engine::Text& CreateText(const std::string& name, engine::Transform& parent, Anchors anchors,
                         engine::Vector2 position, engine::Vector2 size, const std::string& text,
                         float fontSize, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                         engine::Color color = engine::Color::WHITE);
// A sliced button sprite with a centred label (the label is the button's first child).
engine::Button& CreateButton(const std::string& name, engine::Transform& parent, Anchors anchors,
                             engine::Vector2 position, engine::Vector2 size, const std::string& sprite,
                             const std::string& label, float fontSize = 48.0f);
// A horizontal bar: background, then a fill area whose fill rectangle the slider drives.
engine::Slider& CreateProgressBar(const std::string& name, engine::Transform& parent, Anchors anchors,
                                  engine::Vector2 position, engine::Vector2 size, engine::Color fillColor);

}  // namespace content
