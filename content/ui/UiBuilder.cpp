#include "content/ui/UiBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"

namespace content {

using namespace engine;

namespace {
constexpr float MATCH_WIDTH_AND_HEIGHT = 0.5f;
}

GameObject& CreateOverlayCanvas(const std::string& name, int sortingOrder, Transform* parent) {
    GameObject& object = GameObject::CreateWith<RectTransform>(name, parent);
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.renderMode = RenderMode::ScreenSpaceOverlay;
    canvas.sortingOrder = sortingOrder;
    CanvasScaler& scaler = object.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = REFERENCE_RESOLUTION;
    scaler.matchWidthOrHeight = MATCH_WIDTH_AND_HEIGHT;
    object.AddComponent<GraphicRaycaster>();
    return object;
}

GameObject& CreateEventSystem() {
    GameObject& object = GameObject::Create("EventSystem");
    object.AddComponent<EventSystem>();
    return object;
}

RectTransform& CreateRect(const std::string& name, Transform& parent, Anchors anchors, Vector2 position,
                          Vector2 size) {
    GameObject& object = GameObject::CreateWith<RectTransform>(name, &parent);
    auto& rect = static_cast<RectTransform&>(object.transform());
    rect.SetAnchors(anchors.min, anchors.max);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Image& CreateImage(const std::string& name, Transform& parent, Anchors anchors, Vector2 position,
                   Vector2 size, const std::string& sprite, Color color) {
    RectTransform& rect = CreateRect(name, parent, anchors, position, size);
    Image& image = rect.gameObject().AddComponent<Image>();
    if (!sprite.empty()) image.SetSprite(sprite);
    image.color = color;
    return image;
}

Text& CreateText(const std::string& name, Transform& parent, Anchors anchors, Vector2 position, Vector2 size,
                 const std::string& text, float fontSize, TextAnchor alignment, Color color) {
    RectTransform& rect = CreateRect(name, parent, anchors, position, size);
    Text& label = rect.gameObject().AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = color;
    label.raycastTarget = false;
    return label;
}

Button& CreateButton(const std::string& name, Transform& parent, Anchors anchors, Vector2 position,
                     Vector2 size, const std::string& sprite, const std::string& label, float fontSize) {
    Image& image = CreateImage(name, parent, anchors, position, size, sprite);
    image.type = Image::Type::Sliced;
    Button& button = image.gameObject().AddComponent<Button>();
    CreateText("Label", image.transform(), Anchors::Stretch(), {0, 0}, {0, 0}, label, fontSize);
    return button;
}

Slider& CreateProgressBar(const std::string& name, Transform& parent, Anchors anchors, Vector2 position,
                          Vector2 size, Color fillColor) {
    Image& background = CreateImage(name, parent, anchors, position, size, "bar_back");
    background.type = Image::Type::Sliced;
    background.raycastTarget = false;
    RectTransform& fillArea = CreateRect("Fill Area", background.transform(), Anchors::Stretch());
    Image& fill = CreateImage("Fill", fillArea, Anchors::Stretch(), {0, 0}, {0, 0}, "bar_fill", fillColor);
    fill.type = Image::Type::Sliced;
    fill.raycastTarget = false;
    Slider& slider = background.gameObject().AddComponent<Slider>();
    slider.fillRect = static_cast<RectTransform*>(&fill.transform());
    slider.interactable = false;
    return slider;
}

}  // namespace content
