// The battle's test widgets: there in development builds only, and each doing its one thing.

#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/tween/Tweens.h"
#include "game/battle/selection/EnemySelectionPopupUp.h"
#include "game/battle/sides/ChoosingSideUIManager.h"
#include "game/battle/testing/EnemyTestSpawner.h"
#include "game/battle/testing/ShakeObject.h"
#include "game/battle/testing/TestCharacterSpawnButton.h"
#include "tests/content/battle/BattleFlowTest.h"
#include "tests/support/Matchers.h"

namespace battle_test {
namespace {

// Covers the battle's development-only widgets: whether they exist at all, the button that starts
// a round, the one that brings back the side choice, and the shake. Whether the widgets exist is
// settled while the scene is built, so the build flag has to be set before the base SetUp runs.
// The tests tap the widgets by object name and then read the state of the screens they act on.
class BattleTestWidgetsTest : public BattleFlowTest {
protected:
    void SetUp() override {
        test.platform().SetDevelopmentBuild(true);
        BattleFlowTest::SetUp();
    }
};

TEST_F(BattleTestWidgetsTest, OnlyADevelopmentBuildHasThem) {
    EXPECT_NE(testing_support::FindObjectNamed("TestWidgetsCanvas"), nullptr);
    EXPECT_NE(engine::FindObjectOfType<game::EnemyTestSpawner>(), nullptr);
    test.platform().SetDevelopmentBuild(false);
    // The base version is called because the fixture's own SetUp would switch the development
    // build back on.
    BattleFlowTest::SetUp();
    EXPECT_EQ(testing_support::FindObjectNamed("TestWidgetsCanvas"), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<game::TestCharacterSpawnButton>(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<game::EnemyTestSpawner>(), nullptr);
}

TEST_F(BattleTestWidgetsTest, TheSpawnButtonRefusesATapUntilThreeUnitKindsAreLoadedThenStartsARound) {
    HideOpeningScreens();
    engine::GameObject& button = Named("TestCharacterSpawnButton");
    TapOn(button);
    EXPECT_EQ(test.log().CountContaining("TestCharacterSpawnButton: 0 unit kinds loaded, 3 needed"), 1);
    EXPECT_TRUE(Selection().slots.empty());
    // A refused tap leaves the button in place, so it can be tapped again once the kinds are
    // loaded.
    EXPECT_TRUE(button.activeSelf());

    game::ChoosingSideManager::SetSide(game::CharType::Pros, "");
    // Loads the kinds for the side just stored, which is what the first tap was missing.
    Selection().SetCharacterData();
    TapOn(button);
    EXPECT_EQ(Selection().slots.size(), 3u);
    EXPECT_TRUE(Selection().isActive);
    // An accepted tap hides the button, so the round cannot be started from it twice.
    EXPECT_FALSE(button.activeSelf());
    EXPECT_EQ(game::EnemySelectionPopupUp::instance->canvasVisibility->alpha.targetValue, 1.0f);
    ASSERT_TRUE(test.RunUntil([] { return game::EnemySelectionPopupUp::instance->dotIndex == 1; }, 600));
}

TEST_F(BattleTestWidgetsTest, TheSidesButtonShowsTheSideChoiceAgainAndShakes) {
    ChooseSide(game::CharType::Cops);
    game::ChoosingSideUIManager& sides = *game::ChoosingSideUIManager::instance;
    // Makes sure the side choice is fading out, so that the later target of 1 can only come from
    // the button.
    ASSERT_EQ(sides.canvasVisibility->alpha.targetValue, 0.0f);
    test.RunSeconds(1.0);
    engine::GameObject& opener = Named("PanelTestOpener");
    TapOn(opener);
    EXPECT_EQ(sides.canvasVisibility->alpha.targetValue, 1.0f);
    EXPECT_TRUE(opener.GetComponent<game::ShakeObject>()->scaleTween.IsPlaying());
}

TEST_F(BattleTestWidgetsTest, AShakeRunsOnlyItsSwitchedOnKindsAndNeverRestartsARunningOne) {
    game::ShakeObject& shake = *Named("PanelTestOpener").GetComponent<game::ShakeObject>();
    // Adds the position shake to the scale shake, which is already on; rotation is left off, and
    // its tween must stay inactive.
    shake.pos = true;
    shake.posDuration = 0.5f;
    shake.posStrenght = 8.0f;
    shake.posVibrato = 10;
    shake.Shake();
    // Copies of the handles: if the second Shake call started new tweens, the fields would no
    // longer equal them.
    const engine::TweenHandle scale = shake.scaleTween, position = shake.posTween;
    EXPECT_TRUE(scale.IsPlaying());
    EXPECT_TRUE(position.IsPlaying());
    EXPECT_FALSE(shake.rotationTween.IsActive());
    test.RunSeconds(0.1);
    shake.Shake();
    EXPECT_TRUE(shake.scaleTween == scale);
    EXPECT_TRUE(shake.posTween == position);
    // In total 0.6 s since the first call, past the 0.5 s position shake. Had the second call
    // restarted it, it would still be running.
    test.RunSeconds(0.5);
    EXPECT_FALSE(scale.IsActive());
    // The scale must return exactly to 1, or repeated shakes would leave the object a little
    // larger or smaller.
    testing_support::ExpectNear(shake.transform().localScale(), engine::Vector3(1.0f));

    shake.Shake();
    // The handle is copied out because the component is destroyed before it is checked.
    const engine::TweenHandle running = shake.scaleTween;
    engine::Object::Destroy(shake.gameObject());
    // One frame lets the destruction take effect; the running tween must end with its object.
    test.RunFrames(1);
    EXPECT_FALSE(running.IsActive());
}

}  // namespace
}  // namespace battle_test
