/*
 * Turns definition structs into UI objects in layers: MakeRect creates the object and its
 * rectangle, MakeImage and MakeText add a graphic to such a rectangle, and the button, bar and
 * toggle are put together from those. PlacedLike carries the placement from one definition to the
 * next. The canvas builders and the event system stand apart and create their objects directly.
 */
#include "content/ui/UiBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/WorldSpaceRaycaster.h"

namespace content::ui {

using namespace engine;

namespace {

constexpr float MATCH_WIDTH_AND_HEIGHT = 0.5f;

// `target` placed on the rectangle of another definition.
template <class Target, class Def>
Target PlacedLike(const Def& def, Target target) {
    // Only the placement fields are copied; the rest of `target`, such as a sprite or colour the
    // caller filled in, comes through unchanged. A placement field added to the definitions has to
    // be added here as well, or it is silently dropped.
    target.name = def.name;
    target.anchors = def.anchors;
    target.pivot = def.pivot;
    target.position = def.position;
    target.size = def.size;
    target.active = def.active;
    return target;
}

}  // namespace

RectTransform& MakeRect(Parent parent, const RectDef& def) {
    // Creating the object with a RectTransform is what makes the static_cast in RectOf valid.
    GameObject& object = GameObject::CreateWith<RectTransform>(def.name, &parent.transform());
    RectTransform& rect = RectOf(object);
    rect.SetAnchors(def.anchors.min, def.anchors.max);
    rect.SetPivot(def.pivot);
    rect.SetAnchoredPosition(def.position);
    rect.SetSizeDelta(def.size);
    // Deactivation comes after the rectangle is set but before MakeImage or MakeText add their
    // component, so with an inactive definition the graphic is added to an object that is already
    // inactive.
    if (!def.active) object.SetActive(false);
    return rect;
}

Image& MakeImage(Parent parent, const ImageDef& def) {
    RectTransform& rect = MakeRect(parent, PlacedLike(def, RectDef{}));
    Image& image = rect.gameObject().AddComponent<Image>();
    if (!def.sprite.empty()) image.SetSprite(def.sprite);
    image.color = def.color;
    image.type = def.type;
    image.raycastTarget = def.raycastTarget;
    image.preserveAspect = def.preserveAspect;
    image.fillMethod = def.fillMethod;
    image.fillOrigin = def.fillOrigin;
    image.SetFillAmount(def.fillAmount);
    return image;
}

Text& MakeText(Parent parent, const TextDef& def) {
    RectTransform& rect = MakeRect(parent, PlacedLike(def, RectDef{}));
    Text& label = rect.gameObject().AddComponent<Text>();
    label.text = def.text;
    label.fontSize = def.fontSize;
    label.alignment = def.alignment;
    label.color = def.color;
    label.wrapping = def.wrapping;
    label.raycastTarget = def.raycastTarget;
    label.richText = def.richText;
    return label;
}

// The image is both the background and the target for taps: its raycastTarget stays at the default
// of true, while the label's is false by default, so a tap on the text lands on the button's own
// object.
Button& MakeButton(Parent parent, const ButtonDef& def) {
    Image& image = MakeImage(
        parent,
        PlacedLike(def, ImageDef{.sprite = def.sprite, .color = def.color, .type = Image::Type::Sliced}));
    Button& button = image.gameObject().AddComponent<Button>();
    if (!def.label.empty()) {
        MakeText(image, {.name = "Label",
                         .anchors = Anchors::Stretch(),
                         .text = def.label,
                         .fontSize = def.fontSize,
                         .color = def.labelColor});
    }
    return button;
}

// Neither image is a raycast target and the slider isn't interactable, so the bar only displays a
// value and lets touches through to what lies behind.
Slider& MakeProgressBar(Parent parent, const BarDef& def) {
    Image& background = MakeImage(parent, PlacedLike(def, ImageDef{.sprite = "bar_back",
                                                                   .color = def.backColor,
                                                                   .type = Image::Type::Sliced,
                                                                   .raycastTarget = false}));
    RectTransform& fillArea = MakeRect(background, {.name = "Fill Area", .anchors = Anchors::Stretch()});
    Image& fill = MakeImage(fillArea, {.name = "Fill",
                                       .anchors = Anchors::Stretch(),
                                       .sprite = "bar_fill",
                                       .color = def.fillColor,
                                       .type = Image::Type::Sliced,
                                       .raycastTarget = false});
    Slider& slider = background.gameObject().AddComponent<Slider>();
    slider.fillRect = &RectOf(fill);
    slider.interactable = false;
    slider.SetValueWithoutNotify(def.value);
    return slider;
}

Toggle& MakeToggle(Parent parent, const ToggleDef& def) {
    Image& background = MakeImage(
        parent,
        PlacedLike(def, ImageDef{.sprite = def.sprite, .color = def.color, .type = Image::Type::Sliced}));
    // The box is a square as tall as 60 % of the control, inset by a fifth of its height.
    const float height = def.size.y;
    // This takes size.y as the real height, which holds only if the vertical anchors meet; with
    // stretched ones it is a margin, so a toggle needs a fixed height. At height 100 the box is 60
    // wide and runs from 20 to 80.
    const float box = height * 0.6f;
    Image& boxImage = MakeImage(background, {.name = "Box",
                                             .anchors = Anchors::At(0.0f, 0.5f),
                                             .pivot = {0.0f, 0.5f},
                                             .position = {height * 0.2f, 0},
                                             .size = {box, box},
                                             .sprite = def.boxSprite,
                                             .color = def.boxColor,
                                             .raycastTarget = false});
    Image& checkmark = MakeImage(boxImage, {.name = "Checkmark",
                                            .anchors = Anchors::Stretch(),
                                            .sprite = def.checkSprite,
                                            .color = def.checkColor,
                                            .raycastTarget = false,
                                            .preserveAspect = true});
    if (!def.label.empty()) {
        // Moving the centre by half the height and narrowing the rectangle by a full height puts
        // its left edge one height in and keeps its right edge at the control's. At height 100 the
        // text starts at 100, 20 past the end of the box.
        MakeText(background, {.name = "Label",
                              .anchors = Anchors::Stretch(),
                              .position = {height * 0.5f, 0},
                              .size = {-height, 0},
                              .text = def.label,
                              .fontSize = def.fontSize,
                              .alignment = TextAnchor::MiddleLeft,
                              .color = def.labelColor,
                              .wrapping = false});
    }
    // The toggle sits on the background, the one raycast target of the control, so the box, check
    // mark and label let taps through to it.
    Toggle& toggle = background.gameObject().AddComponent<Toggle>();
    toggle.graphic = &checkmark;
    toggle.SetIsOnWithoutNotify(def.isOn);
    return toggle;
}

GameObject& MakeOverlayCanvas(const OverlayCanvasDef& def) {
    GameObject& object = GameObject::CreateWith<RectTransform>(def.name, def.parent);
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.renderMode = RenderMode::ScreenSpaceOverlay;
    canvas.sortingOrder = def.sortingOrder;
    CanvasScaler& scaler = object.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = REFERENCE_RESOLUTION;
    scaler.matchWidthOrHeight = MATCH_WIDTH_AND_HEIGHT;
    object.AddComponent<GraphicRaycaster>();
    return object;
}

GameObject& MakeWorldCanvas(const WorldCanvasDef& def) {
    GameObject& object = GameObject::CreateWith<RectTransform>(def.name, def.parent);
    RectTransform& rect = RectOf(object);
    rect.SetSizeDelta(def.size);
    rect.SetLocalPosition(def.position);
    rect.SetLocalEulerAngles(def.eulerAngles);
    // The default 100 x 100 pixels at 0.01 give a canvas of 1 x 1 world units, as long as the
    // parent isn't scaled.
    rect.SetLocalScale(Vector3(def.pixelSize));
    object.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    if (def.raycaster) object.AddComponent<WorldSpaceRaycaster>().sortPriority = def.sortPriority;
    return object;
}

// Makes a new object on each call without looking for an existing one, so call it once per scene;
// BuildStage already does.
GameObject& MakeEventSystem() {
    GameObject& object = GameObject::Create("EventSystem");
    object.AddComponent<EventSystem>();
    return object;
}

}  // namespace content::ui
