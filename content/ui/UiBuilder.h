#pragma once
// Builds user-interface objects the way an editor would author them, from definition structs
// that name only what differs from the defaults:
//
//     Image& panel = ui::MakeImage(canvas, {.name = "Panel", .anchors = Anchors::Stretch(),
//                                           .sprite = "white", .color = PANEL_COLOUR});
//     ui::MakeText(panel, {.name = "Title", .anchors = Anchors::At(0.5f, 0.9f), .text = "Round 1"});
//
// Every definition starts with the rectangle's fields in one order (name, anchors, pivot,
// position, size, active), so designated initializers read the same everywhere. `size` is the
// size delta: the full size when both anchors meet, the margins (negative) when they stretch.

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
#include "engine/ui/Toggle.h"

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
    // Full width, pinned at one height (0 bottom, 1 top).
    static Anchors StretchWidthAt(float y) { return {{0, y}, {1, y}}; }
};

namespace ui {

struct RectDef {
    std::string name{};
    Anchors anchors = Anchors::Center();
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position{0, 0};
    engine::Vector2 size{0, 0};
    bool active = true;
};

struct ImageDef {
    std::string name{};
    Anchors anchors = Anchors::Center();
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position{0, 0};
    engine::Vector2 size{0, 0};
    bool active = true;

    std::string sprite{};  // empty: a plain rectangle of `color`
    engine::Color color = engine::Color::WHITE;
    engine::Image::Type type = engine::Image::Type::Simple;
    bool raycastTarget = true;
    bool preserveAspect = false;
    engine::Image::FillMethod fillMethod = engine::Image::FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
};

struct TextDef {
    std::string name{};
    Anchors anchors = Anchors::Center();
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position{0, 0};
    engine::Vector2 size{0, 0};
    bool active = true;

    std::string text{};
    float fontSize = 48.0f;
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
    engine::Color color = engine::Color::WHITE;
    bool wrapping = true;
    bool raycastTarget = false;
    // Off for text the player typed: tags in it are shown as typed.
    bool richText = true;
};

// A sliced sprite with a centred label (the label is the button's first child, named "Label").
struct ButtonDef {
    std::string name{};
    Anchors anchors = Anchors::Center();
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position{0, 0};
    engine::Vector2 size{0, 0};
    bool active = true;

    std::string sprite = "button_blue";
    engine::Color color = engine::Color::WHITE;
    std::string label{};  // empty: no label object
    float fontSize = 48.0f;
    engine::Color labelColor = engine::Color::WHITE;
};

// An on/off control: a sliced background over the whole rectangle, a box at its left end with
// the check mark in it (the toggle's graphic, named "Checkmark") and a label after it ("Label").
struct ToggleDef {
    std::string name{};
    Anchors anchors = Anchors::Center();
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position{0, 0};
    engine::Vector2 size{0, 0};
    bool active = true;

    std::string sprite = "panel_dark";
    engine::Color color = engine::Color::WHITE;
    std::string boxSprite = "white";
    engine::Color boxColor{1.0f, 1.0f, 1.0f, 0.15f};
    std::string checkSprite = "icon_check";
    engine::Color checkColor = engine::Color::WHITE;
    std::string label{};
    float fontSize = 40.0f;
    engine::Color labelColor = engine::Color::WHITE;
    bool isOn = true;
};

// A horizontal bar: background, then a fill area whose fill rectangle the slider drives.
struct BarDef {
    std::string name{};
    Anchors anchors = Anchors::Center();
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position{0, 0};
    engine::Vector2 size{0, 0};
    bool active = true;

    engine::Color fillColor = engine::Color::WHITE;
    engine::Color backColor = engine::Color::WHITE;
    float value = 0.0f;
};

// A root canvas drawn over the screen, with a scaler and a raycaster.
struct OverlayCanvasDef {
    std::string name{};
    int sortingOrder = 0;
    engine::Transform* parent = nullptr;
};

// A canvas placed in the world: `size` pixels drawn at `pixelSize` world units each, raycast by
// a world raycaster of `sortPriority` unless `raycaster` is off (a canvas that takes no input,
// or one that brings a raycaster of its own).
struct WorldCanvasDef {
    std::string name{};
    engine::Transform* parent = nullptr;
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 eulerAngles{0, 0, 0};
    engine::Vector2 size{100, 100};
    float pixelSize = 0.01f;
    int sortPriority = 0;
    bool raycaster = true;
};

// Where a built object goes: a transform, an object or any component of it.
class Parent {
public:
    Parent(engine::Transform& transform) : transform_(transform) {}         // NOLINT: implicit on purpose
    Parent(engine::GameObject& object) : transform_(object.transform()) {}  // NOLINT
    Parent(engine::Component& component) : transform_(component.transform()) {}  // NOLINT
    engine::Transform& transform() const { return transform_; }

private:
    engine::Transform& transform_;
};

engine::RectTransform& MakeRect(Parent parent, const RectDef& def);
engine::Image& MakeImage(Parent parent, const ImageDef& def);
engine::Text& MakeText(Parent parent, const TextDef& def);
engine::Button& MakeButton(Parent parent, const ButtonDef& def);
engine::Slider& MakeProgressBar(Parent parent, const BarDef& def);
engine::Toggle& MakeToggle(Parent parent, const ToggleDef& def);

engine::GameObject& MakeOverlayCanvas(const OverlayCanvasDef& def);
engine::GameObject& MakeWorldCanvas(const WorldCanvasDef& def);
// The scene's pointer dispatcher.
engine::GameObject& MakeEventSystem();

// The rectangle of any object built here.
inline engine::RectTransform& RectOf(engine::GameObject& object) {
    return static_cast<engine::RectTransform&>(object.transform());
}
inline engine::RectTransform& RectOf(engine::Component& component) {
    return RectOf(component.gameObject());
}

}  // namespace ui
}  // namespace content
