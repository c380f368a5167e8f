// Pictures of the battle's screens, drawn offscreen into the build folder
// (screenshots/battle/*.png) for a person to look at, and checked for content here.

#include <gtest/gtest.h>

#include <string>

#include "game/battle/hud/TurnUIManager.h"
#include "game/battle/popups/FailPopup.h"
#include "game/battle/popups/WinPopup.h"
#include "tests/content/battle/BattleFlowTest.h"
#include "tests/support/Screenshots.h"

namespace battle_test {
namespace {

class BattleScreenshotsTest : public BattleFlowTest {
protected:
    void SetUp() override {
        BattleFlowTest::SetUp();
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
    test.RunSeconds(game::TurnUIManager::BANNER_HOLD_SECONDS + 0.3);
    Shoot("turn_banner_closing");
}

TEST_F(BattleScreenshotsTest, TheLevelsEndPopupsAreDrawnInFront) {
    HideOpeningScreens();
    test.RunFrames(3);
    game::WinPopup::instance->Show();
    test.RunSeconds(1.0);
    Shoot("win_popup");
    SetUp();
    HideOpeningScreens();
    test.RunFrames(3);
    game::FailPopup::instance->Show();
    test.RunSeconds(1.0);
    Shoot("fail_popup");
}

}  // namespace
}  // namespace battle_test
