/*
 * Assembles the common stage of the test scenes from the object and UI builders. BuildStage comes
 * first, since the canvas it returns is where BuildTouchInput can put its surface; the shapes need
 * neither. MakeGround goes through MakeShape, which takes its material from ColoredMaterial. No
 * state is kept between calls, so calling a function twice builds its objects twice.
 */
#include "content/scenes/test/TestSceneParts.h"

#include "content/debug/DebugOverlay.h"
#include "content/scenes/ObjectBuilder.h"
#include "content/ui/UiBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/input/TouchSurface.h"

namespace content::test_scenes {

using namespace engine;

namespace {
constexpr int STAGE_CANVAS_SORT_ORDER = 10;
const Color STAGE_BACKGROUND{0.13f, 0.15f, 0.20f, 1.0f};
const Color TITLE_BAR{0.0f, 0.0f, 0.0f, 0.45f};
const Color HINT_TEXT{0.80f, 0.84f, 0.90f, 1.0f};
}  // namespace

GameObject& BuildStage(const StageDef& def) {
    GameObject& cameraObject = objects::MakeObject(
        {.name = "Main Camera", .position = def.cameraPosition, .eulerAngles = def.cameraAngles});
    cameraObject.tag = "MainCamera";
    cameraObject.AddComponent<Camera>().backgroundColor = STAGE_BACKGROUND;
    ui::MakeEventSystem();
    BuildDebugOverlay();

    GameObject& canvas =
        ui::MakeOverlayCanvas({.name = "StageCanvas", .sortingOrder = STAGE_CANVAS_SORT_ORDER});
    // Anchored and pivoted at the top edge, the bar hangs 260 units down from it across the full
    // width. It is no raycast target, so touches on it can reach the surface from BuildTouchInput.
    Image& bar = ui::MakeImage(canvas, {.name = "TitleBar",
                                        .anchors = Anchors::StretchWidthAt(1.0f),
                                        .pivot = {0.5f, 1.0f},
                                        .size = {0, 260},
                                        .sprite = "white",
                                        .color = TITLE_BAR,
                                        .raycastTarget = false});
    // The -80 across leaves a margin of 40 on each side. With the pivot in the middle, the title's
    // box runs from 110 to 190 units below the top of the bar.
    ui::MakeText(bar, {.name = "Title",
                       .anchors = Anchors::StretchWidthAt(1.0f),
                       .position = {0, -150},
                       .size = {-80, 80},
                       .text = def.title,
                       .fontSize = 60});
    ui::MakeText(bar, {.name = "Hint",
                       .anchors = Anchors::StretchWidthAt(0.0f),
                       .position = {0, 45},
                       .size = {-80, 70},
                       .text = def.hint,
                       .fontSize = 36,
                       .color = HINT_TEXT});
    return canvas;
}

void BuildTouchInput(GameObject& canvas) {
    // Alpha 0 keeps the surface invisible, while raycastTarget stays at its default of true, so it
    // can still be hit.
    Image& surface = ui::MakeImage(
        canvas, {.name = "TouchSurface", .anchors = Anchors::Stretch(), .color = Color{0, 0, 0, 0}});
    surface.gameObject().AddComponent<game::TouchSurface>();
    // The first sibling is drawn first and lies behind the others, so controls already on the
    // canvas get a touch before the surface does.
    surface.transform().SetAsFirstSibling();
    GameObject::Create("InputManager").AddComponent<game::InputManager>();
}

// Makes a new material on each call, so recolouring one shape leaves the others as they are.
std::shared_ptr<Material> ColoredMaterial(const Color& color, const std::string& name) {
    auto material = std::make_shared<Material>("Standard", name);
    material->SetColor("_Color", color);
    return material;
}

GameObject& MakeShape(const ShapeDef& def) {
    GameObject& object = objects::MakeObject({.name = def.name,
                                              .parent = def.parent,
                                              .position = def.position,
                                              .eulerAngles = def.eulerAngles,
                                              .scale = def.scale,
                                              .active = def.active});
    object.AddComponent<MeshFilter>().SetPrimitive(def.primitive);
    object.AddComponent<MeshRenderer>().SetSharedMaterial(ColoredMaterial(def.color, def.name));
    return object;
}

// A size of {20, 30} gives the scale {2, 1, 3}: size.y runs along z.
GameObject& MakeGround(const Color& color, float centreZ, Vector2 size) {
    // The plane primitive is 10 x 10 units.
    return MakeShape({.name = "Ground",
                      .position = {0, 0, centreZ},
                      .scale = {size.x / 10.0f, 1, size.y / 10.0f},
                      .primitive = PrimitiveType::Plane,
                      .color = color});
}

}  // namespace content::test_scenes
