/*
 * Puts two see-through test buttons and an enemy test spawner into the battle, or nothing at all
 * outside development builds. The buttons share one overlay canvas and get their behaviour from
 * components added after they are built. The spawner is created as an object of its own, not under
 * that canvas.
 */
#include "content/scenes/battle/TestWidgets.h"

#include "content/ui/UiBuilder.h"
#include "game/battle/testing/EnemyTestSpawner.h"
#include "game/battle/testing/ShakeObject.h"
#include "game/battle/testing/TestCharacterSpawnButton.h"
#include "game/debug/DevelopmentBuild.h"
#include "game/home/navigation/PanelTestOpener.h"

namespace content {

using namespace engine;

namespace {

// Over every battle screen, so the widgets stay at hand.
constexpr int TEST_SORT_ORDER = 90;
const Color TEST_BUTTON{1.0f, 1.0f, 1.0f, 0.55f};

// Anchor and pivot are both the lower left corner, so y is the button's bottom edge. The first
// spans 16 to 88 and the second starts at 96, which leaves a gap of 8.
Button& TestButton(GameObject& canvas, const char* name, const char* label, float y) {
    return ui::MakeButton(canvas, {.name = name,
                                   .anchors = Anchors::At(0.0f, 0.0f),
                                   .pivot = {0.0f, 0.0f},
                                   .position = {16, y},
                                   .size = {190, 72},
                                   .sprite = "button_grey",
                                   .color = TEST_BUTTON,
                                   .label = label,
                                   .fontSize = 30});
}

}  // namespace

void BuildBattleTestWidgets() {
    if (!game::KaltoDebugUtils::IsDevelopmentBuild()) return;
    GameObject& canvas =
        ui::MakeOverlayCanvas({.name = "TestWidgetsCanvas", .sortingOrder = TEST_SORT_ORDER});
    Button& spawn = TestButton(canvas, "TestCharacterSpawnButton", "Test deal", 16);
    Button& sides = TestButton(canvas, "PanelTestOpener", "Sides", 96);

    spawn.gameObject().AddComponent<game::TestCharacterSpawnButton>();
    sides.gameObject().AddComponent<game::PanelTestOpener>();
    game::ShakeObject& shake = sides.gameObject().AddComponent<game::ShakeObject>();
    shake.scale = true;
    shake.scaleDuration = 0.3f;
    shake.scaleStrenght = 0.2f;
    shake.scaleVibrato = 10;
    shake.scaleRandomness = 90.0f;
    // The listener holds the component's address. Both sit on the same object as the button, so
    // keep them together.
    sides.onClick.AddListener(&shake, &game::ShakeObject::Shake);
    GameObject::Create("EnemyTestSpawner").AddComponent<game::EnemyTestSpawner>();
}

}  // namespace content
