// One whole round of the battle played headless: the player's side through fingers (placing,
// selecting, pulling and releasing), the opposing side by the game, until one side is wiped out
// and the round is decided once. It also writes screenshots of the aim, a volley and the HUD.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/sdl/OffscreenRenderer.h"
#include "game/battle/aiming/ShootManager.h"
#include "game/battle/hud/TurnUIManager.h"
#include "game/battle/round/SectionManager.h"
#include "game/battle/turns/FightManager.h"
#include "tests/content/BattleTurnScene.h"
#include "tests/engine/platform/sdl/PixelChecks.h"

namespace {

using battle_test::TurnType;

class BattleRoundTest : public battle_test::BattleTurnScene {
protected:
    std::string ScreenshotPath(const std::string& name) const {
        const char* folder = std::getenv("VOLLEY_SCREENSHOT_DIR");
        return std::string(folder ? folder : ".") + "/" + name;
    }
    // Writes the frame and checks that it is a picture, not a blank.
    void Screenshot(const std::string& name) {
        engine::OffscreenRenderer renderer{{1080, 1920}};
        ASSERT_TRUE(renderer.IsReady());
        ASSERT_TRUE(renderer.RenderToPng(test.world(), ScreenshotPath(name)));
        EXPECT_GT(sdl_test::DistinctColors(renderer.Render(test.world())), 40u) << name;
    }

    // The player's squad in the last area that can act aims at the opposing area with the most
    // units and fires.
    void PlayPlayerTurn(bool takeScreenshots) {
        if (!AimAtTheFullestArea()) return;
        if (takeScreenshots) {
            test.RunSeconds(1.0);  // the drag camera widens with the pull
            Screenshot("battle_aim.png");
        }
        test.Release();
        if (takeScreenshots) {
            test.RunSeconds(0.9);
            Screenshot("battle_volley.png");
        }
    }

    bool SideWipedOut() const {
        const game::FightManager& fight = *game::FightManager::instance;
        return fight.playerCharacterCount == 0 || fight.enemyCharacterCount == 0;
    }
};

TEST_F(BattleRoundTest, BothSidesPlayARoundUntilOneIsWipedOutAndTheRoundIsDecidedOnce) {
    int decided = 0;
    game::SectionManager::instance->RoundFinishedEvent.AddListener([&] { ++decided; });
    Place(*playerAreas[0], "CopRookie", 6);
    Place(*playerAreas[1], "CopGrenadier", 3);
    Turns().PlayerReadyToFight();
    game::EnemyCharacterSpawner::instance->SpawnCharactersForEnemy();
    ASSERT_TRUE(test.RunUntil([&] { return Turns().currentTurn != TurnType::None; }, 60 * 40));
    test.RunSeconds(0.5);
    Screenshot("battle_hud.png");

    bool screenshots = true;
    int turns = 0;
    while (!SideWipedOut() && turns < 60) {
        const int turnAtStart = Turns().turnCount;
        const TurnType side = Turns().currentTurn;
        if (side == TurnType::Player) {
            PlayPlayerTurn(screenshots);
            screenshots = false;
        }
        ASSERT_TRUE(test.RunUntil(
            [&] { return SideWipedOut() || Turns().currentTurn != side || Turns().turnCount != turnAtStart; },
            60 * 20))
            << "turn " << turnAtStart << " never ended";
        turns += 1;
    }
    ASSERT_TRUE(SideWipedOut()) << "no side lost its last unit in " << turns << " turns";
    const game::FightManager& fight = *game::FightManager::instance;
    const bool playerLost = fight.playerCharacterCount == 0;
    SCOPED_TRACE(playerLost ? "the player lost" : "the opposing side lost");

    test.RunSeconds(game::FightManager::REPORT_DELAY + 0.1);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(Turns().currentTurn, TurnType::None);
    const game::TurnUIManager& hud = *game::TurnUIManager::instance;
    EXPECT_EQ(hud.playerHealthIndex, playerLost ? 1 : 0);
    EXPECT_EQ(hud.opponentHealthIndex, playerLost ? 0 : 1);
    // Nothing left pending brings the cycle back.
    test.RunSeconds(8.0);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(Turns().currentTurn, TurnType::None);
    EXPECT_EQ(fight.FightCount, 2);
}

}  // namespace
