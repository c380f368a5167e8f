/*
 * Assembles a battle unit on an empty root: a kinematic body, a health bar canvas, a hidden canvas
 * for the hit text, and the two controllers. The hit text canvas is built before the health
 * controller, which receives a pointer to its transform.
 */
#include "content/prefabs/UnitTemplate.h"

#include "content/ui/UiBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UIOutline.h"
#include "game/battle/characters/CharController.h"
#include "game/battle/characters/CharacterHealthController.h"
#include "game/framework/view/CameraLooker.h"

namespace content::prefabs {

using namespace engine;

namespace {

const Color HEALTH_FILL{0.35f, 0.85f, 0.35f, 1.0f};
const Color HEALTH_BACK{0.1f, 0.1f, 0.12f, 0.85f};
// White in a black rim: one of the two stands out on any ground, light or dark.
const Color HIT_TEXT{1.0f, 1.0f, 1.0f, 1.0f};
const Color HIT_TEXT_RIM{0.0f, 0.0f, 0.0f, 1.0f};
// Canvas pixels in world units: the hit text reads large over the field.
constexpr float BAR_PIXEL = 0.012f;
constexpr float TEXT_PIXEL = 0.02f;

// At 0.012 units per pixel the 150 by 26 canvas is 1.8 units wide and about 0.31 high, centred on
// UNIT_BAR_HEIGHT.
GameObject& MakeStatusBar(Transform& unit) {
    GameObject& canvas = ui::MakeWorldCanvas({.name = "Status",
                                              .parent = &unit,
                                              .position = {0, UNIT_BAR_HEIGHT, 0},
                                              .size = {150, 26},
                                              .pixelSize = BAR_PIXEL,
                                              .raycaster = false});
    canvas.AddComponent<game::CameraLooker>();
    ui::MakeProgressBar(canvas, {.name = "HealthBar",
                                 .anchors = Anchors::Stretch(),
                                 .fillColor = HEALTH_FILL,
                                 .backColor = HEALTH_BACK,
                                 .value = 1.0f});
    return canvas;
}

// At 0.02 units per pixel the canvas is 5.2 by 2.2 units. Centred at 3.0 it spans 1.9 to 4.1 above
// the feet, so its area overlaps the bar at 2.5.
GameObject& MakeHitTextPanel(Transform& unit) {
    GameObject& canvas = ui::MakeWorldCanvas({.name = "DamageTextPanel",
                                              .parent = &unit,
                                              .position = {0, UNIT_TEXT_HEIGHT, 0},
                                              .size = {260, 110},
                                              .pixelSize = TEXT_PIXEL,
                                              .raycaster = false});
    canvas.AddComponent<game::CameraLooker>();
    Text& text = ui::MakeText(
        canvas, {.name = "HitText", .anchors = Anchors::Stretch(), .fontSize = 92, .color = HIT_TEXT});
    UIOutline& rim = text.gameObject().AddComponent<UIOutline>();
    rim.effectColor = HIT_TEXT_RIM;
    rim.distance = 5.0f;
    // Hidden until something activates it; the canvas object is switched off, which takes the text
    // and its rim with it.
    canvas.SetActive(false);
    return canvas;
}

void BuildUnit(GameObject& root) {
    Rigidbody& body = root.AddComponent<Rigidbody>();
    // A kinematic body is not pushed by forces or collisions, so the unit moves only where code
    // puts it.
    body.isKinematic = true;
    body.useGravity = false;
    MakeStatusBar(root.transform());
    GameObject& hitText = MakeHitTextPanel(root.transform());

    root.AddComponent<game::CharController>();
    game::CharacterHealthController& health = root.AddComponent<game::CharacterHealthController>();
    // The panel is a child of this same unit, so the pointer stays good for as long as the panel
    // remains under it.
    health.damageTextPanel = &hitText.transform();
}

}  // namespace

Prefab UnitTemplate() {
    // No root maker is passed, unlike the cards, because a unit stands in the world and needs no
    // RectTransform.
    return Prefab("Unit", BuildUnit);
}

}  // namespace content::prefabs
