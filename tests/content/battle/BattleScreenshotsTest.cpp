// Pictures of the battle's screens, drawn offscreen into the build folder
// (screenshots/battle/*.png) for a person to look at, and checked for content here.

#include <gtest/gtest.h>

#include <string>

#include "game/battle/characters/CharacterHealthController.h"
#include "game/battle/hud/TurnUIManager.h"
#include "game/battle/popups/FailPopup.h"
#include "game/battle/popups/WinPopup.h"
#include "game/battle/round/SectionManager.h"
#include "game/battle/turns/FightManager.h"
#include "tests/content/battle/BattleFlowTest.h"
#include "tests/support/Screenshots.h"

namespace battle_test {
namespace {

// Plays the battle in game time and writes a picture at chosen moments, so what a picture shows
// depends on the seconds run just before it. SetUp readies the scene and then the picture folder,
// and Shoot draws that scene's current frame under the given name. Steps of no fixed length are
// waited for by condition, after which a short fixed run brings the animation to the wanted stage.
// In the cases played for both sides, a prefix keeps one side's pictures from replacing the
// other's.
class BattleScreenshotsTest : public BattleFlowTest {
protected:
    void SetUp() override {
        BattleFlowTest::SetUp();
        // When gtest calls SetUp, a fatal failure here makes it skip the test body, so no case
        // plays on without a place for its pictures.
        ASSERT_TRUE(pictures.IsReady());
    }
    engine::FramePixels Shoot(const std::string& name) { return pictures.Shoot(test.world(), name); }

    testing_support::Screenshots pictures{"battle"};
};

TEST_F(BattleScreenshotsTest, TheOpeningAndADealAreDrawn) {
    test.RunSeconds(1.0);
    Shoot("side_choice");
    ChooseSide(game::CharType::Cops);
    test.RunSeconds(1.45);
    Shoot("vs_panel");
    test.RunSeconds(5.0);
    Shoot("vs_reveal");
    ASSERT_TRUE(test.RunUntil([] { return Selection().isActive; }));
    test.RunSeconds(1.0);
    Shoot("deal_revealing");
    ASSERT_TRUE(WaitForTappableCards());
    test.RunSeconds(0.5);
    Shoot("deal");
    TapCard(1);
    test.RunSeconds(0.6);
    Shoot("deal_placing");
}

TEST_F(BattleScreenshotsTest, TheTurnBannersAreDrawnWhileTheyOpenAndClose) {
    HideOpeningScreens();
    game::TurnUIManager::instance->ShowPanel();
    test.RunSeconds(1.0);
    game::TurnUIManager::instance->TurnTextActivated(game::GameTurnManager::TurnType::Player);
    test.RunSeconds(0.3);
    Shoot("turn_banner_opening");
    game::TurnUIManager::instance->TurnTextActivated(game::GameTurnManager::TurnType::Enemy);
    // The wait is built on the hold constant, so the picture falls 0.3 s past the hold even if the
    // hold is retuned.
    test.RunSeconds(game::TurnUIManager::BANNER_HOLD_SECONDS + 0.3);
    Shoot("turn_banner_closing");
}

// A round as either side plays it: the VS panel, a deal, the placement, the player's turns with
// their select buttons, the aim, the hits of a volley and the round's result.
TEST_F(BattleScreenshotsTest, ARoundIsDrawnForEitherSide) {
    // An ASSERT inside this lambda returns from the lambda alone, so it cuts short one side's run
    // and not the test function itself.
    ForEitherSide([&](game::CharType side, const std::string& prefix) {
        ChooseSide(side);
        test.RunSeconds(1.45);
        Shoot(prefix + "vs_panel");
        ASSERT_TRUE(test.RunUntil([] { return Selection().isActive; }, 900));
        test.RunSeconds(0.3);
        Shoot(prefix + "vs_reveal_end");
        ASSERT_TRUE(WaitForTappableCards());
        test.RunSeconds(0.5);
        Shoot(prefix + "deal");
        bool placingShown = false;
        PickTheRound([&] {
            // Only the first callback runs extra time and takes the picture; later picks go
            // through without delay and do not draw over it.
            if (placingShown) return;
            test.RunSeconds(0.3);
            Shoot(prefix + "placing");
            placingShown = true;
        });
        ASSERT_TRUE(test.RunUntil([] { return Turns().currentTurn != TurnType::None; }, 900));
        const int round = game::FightManager::instance->FightCount;
        // One of three signs is enough: the level is over, the count differs from the value
        // captured here, or the section canvas is heading for an alpha above 0.5. The last reads
        // the target, so it can hold while the fade is still under way.
        auto decided = [round] {
            return game::SectionManager::instance->isLevelOver ||
                   game::FightManager::instance->FightCount != round ||
                   game::SectionManager::instance->canvasVisibility->alpha.targetValue > 0.5f;
        };
        bool hitShown = false;
        // Forty passes bound the fight, so a round that does not end fails at the check after the
        // loop instead of hanging.
        for (int playerTurns = 1; playerTurns <= 40; ++playerTurns) {
            ASSERT_TRUE(
                test.RunUntil([&] { return decided() || Turns().currentTurn == TurnType::Player; }, 60 * 30));
            // Either condition ends the wait above, so a finished round has to be told apart
            // before anything is aimed.
            if (decided()) break;
            WaitForView();
            test.RunSeconds(0.4);
            if (playerTurns <= 2) Shoot(prefix + "player_turn_" + std::to_string(playerTurns));
            // A failed aim skips both the release and the wait for the turn to pass, yet still
            // uses up one of the forty passes.
            if (!AimAtTheFullestArea()) continue;
            test.RunSeconds(1.0);
            if (playerTurns == 1) Shoot(prefix + "player_aim");
            test.Release();
            // Steps single frames so that a short-lived damage text is not missed. After 600
            // frames without one, the search resumes on the next turn; once hitShown is set, the
            // loop is skipped for the rest of this side's round.
            for (int frame = 0; frame < 600 && !hitShown; ++frame) {
                test.RunFrames(1);
                for (game::CharacterHealthController* unit :
                     engine::FindObjectsOfType<game::CharacterHealthController>()) {
                    if (!unit->damageTextPanel || !unit->damageTextPanel->gameObject().activeInHierarchy())
                        continue;
                    // Running time can change the scene under the list being walked, so the walk
                    // is left right after the picture without touching another unit.
                    test.RunSeconds(0.25);
                    Shoot(prefix + "hit_texts");
                    hitShown = true;
                    break;
                }
            }
            // Waits for the turn to leave the player; otherwise the next pass would take the same
            // turn for a new one.
            ASSERT_TRUE(
                test.RunUntil([&] { return decided() || Turns().currentTurn != TurnType::Player; }, 60 * 30));
        }
        ASSERT_TRUE(decided());
        test.RunSeconds(1.2);
        Shoot(prefix + "round_result");
    });
}

// Every opposing squad resting, from either side: the field view and the aim at each of them.
TEST_F(BattleScreenshotsTest, TheOpposingRestsAreDrawnInTheFieldViewAndTheAim) {
    ForEitherSide([&](game::CharType side, const std::string& prefix) {
        StartTurnWithTheOppositionResting(side);
        WaitForView();
        test.RunSeconds(2.5);  // the turn's banner has closed
        Shoot(prefix + "rests");
        TapSelect(*playerAreas[0]);
        test.Press(PULL_START);
        // One press is held through all these pictures and only its pull changes, so the release
        // has to stay after the loop.
        for (size_t i = 0; i < opposingAreas.size(); ++i) {
            HoldPullTowardOpposing(i);
            Shoot(prefix + "rests_aim_" + opposingAreas[i]->gameObject().name);
        }
        test.Release();
    });
}

TEST_F(BattleScreenshotsTest, TheLevelsEndPopupsAreDrawnInFront) {
    HideOpeningScreens();
    test.RunFrames(3);
    game::WinPopup::instance->Show();
    test.RunSeconds(1.0);
    Shoot("win_popup");
    // The fixture is set up again by hand between the two popups, so the opening screens need
    // hiding once more.
    SetUp();
    HideOpeningScreens();
    test.RunFrames(3);
    game::FailPopup::instance->Show();
    test.RunSeconds(1.0);
    Shoot("fail_popup");
}

}  // namespace
}  // namespace battle_test
