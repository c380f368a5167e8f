// Whole levels played headless from the first launch, the player's side through fingers only:
// the side tap, the card taps, the placement drags, the select taps and the aim's pulls. One level
// is won and one is lost; each ends with its popup, the three save files and the analytics lines,
// and the popup's button takes the player home. The won level also leaves pictures of a player's
// aim and of the round result in the build folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/hud/TurnUIManager.h"
#include "game/battle/popups/FailPopup.h"
#include "game/battle/popups/WinPopup.h"
#include "game/battle/round/SectionManager.h"
#include "game/battle/turns/FightManager.h"
#include "game/framework/scenes/SceneLoader.h"
#include "tests/content/battle/BattleFlowTest.h"
#include "tests/support/Files.h"
#include "tests/support/Screenshots.h"

namespace battle_test {
namespace {

using testing_support::ReadBytes;

constexpr int FRAMES_PER_SECOND = 60;

class BattleEndToEndTest : public BattleFlowTest {
protected:
    void SetUp() override {
        fromEntryScene = true;
        BattleFlowTest::SetUp();
        ASSERT_TRUE(game::ChoosingSideUIManager::instance);
    }

    static bool LevelOver() { return game::SectionManager::instance->isLevelOver; }
    static bool ResultShown() {
        return game::SectionManager::instance->canvasVisibility->alpha.targetValue > 0.5f;
    }
    std::string File(const std::string& store) const {
        return ReadBytes(test.dataDir() + "/" + store + ".kalto");
    }

    // A player's turn: a squad aims at the fullest opposing area and fires.
    void PlayOurTurn(testing_support::Screenshots* pictures) {
        if (!AimAtTheFullestArea()) return;
        if (pictures) {
            test.RunSeconds(1.0);  // the drag camera widens with the pull
            pictures->Shoot(test.world(), "player_aim");
        }
        test.Release();
    }

    // Plays the round's fight until it is decided (the result panel or the level's popup).
    void FightTheRound(testing_support::Screenshots* pictures) {
        const int round = game::FightManager::instance->FightCount;
        for (int turns = 0; turns < 80; ++turns) {
            if (LevelOver() || game::FightManager::instance->FightCount != round) return;
            const TurnType side = Turns().currentTurn;
            const int count = Turns().turnCount;
            if (side == TurnType::Player) {
                PlayOurTurn(pictures);
                pictures = nullptr;
            }
            ASSERT_TRUE(test.RunUntil(
                [&] {
                    return LevelOver() || game::FightManager::instance->FightCount != round ||
                           Turns().currentTurn != side || Turns().turnCount != count;
                },
                FRAMES_PER_SECOND * 30))
                << "turn " << count << " of round " << round << " never ended";
        }
        FAIL() << "round " << round << " lasted 80 turns";
    }

    // From the side tap to the level's popup; the player picks and shoots when `play` is set and
    // otherwise lets every selection run out.
    void PlayLevel(bool play, testing_support::Screenshots* pictures) {
        ChooseSide(game::CharType::Cops);
        while (!LevelOver()) {
            ASSERT_TRUE(
                test.RunUntil([] { return Selection().isActive || LevelOver(); }, FRAMES_PER_SECOND * 20));
            if (LevelOver()) break;
            if (play) PickTheRound();
            ASSERT_TRUE(test.RunUntil([] { return Turns().currentTurn != TurnType::None || LevelOver(); },
                                      FRAMES_PER_SECOND * 60));
            const int round = game::FightManager::instance->FightCount;
            if (play) FightTheRound(pictures);
            ASSERT_TRUE(test.RunUntil(
                [&] { return LevelOver() || game::FightManager::instance->FightCount != round; },
                FRAMES_PER_SECOND * 120));
            if (pictures && ResultShown()) {
                test.RunSeconds(1.2);  // the stones are on their way
                pictures->Shoot(test.world(), "round_result");
                pictures = nullptr;
            }
        }
    }

    void TapHomeButtonOf(engine::Component& popup) {
        test.RunSeconds(1.0);
        TapOn(*testing_support::FindChildNamed(popup.gameObject(), "ReturnButton"));
        ASSERT_TRUE(test.RunUntil([&] { return test.world().activeScene().buildIndex() == 1; }, 600));
    }

    // The analytics lines but the tutorial's, which its own tests follow.
    static std::vector<engine::Json> LevelLines() {
        std::vector<engine::Json> lines = testing_support::AnalyticsLines();
        std::erase_if(lines, [](const engine::Json& line) {
            return line.contains("name") &&
                   line["name"].get<std::string>().find("_tutorial_") != std::string::npos;
        });
        return lines;
    }
    static std::vector<std::string> AnalyticsEvents() {
        std::vector<std::string> events;
        for (const engine::Json& line : LevelLines()) {
            events.push_back(line["event"] == "custom" ? line["name"].get<std::string>()
                                                       : line["event"].get<std::string>());
        }
        return events;
    }
};

TEST_F(BattleEndToEndTest, AWonLevelPaysRecordsAndAdvancesOnceThenGoesHome) {
    testing_support::Screenshots pictures("battle");
    PlayLevel(true, &pictures);
    ASSERT_TRUE(game::WinPopup::instance->IsShown()) << "the scripted player lost this level";
    EXPECT_FALSE(game::FailPopup::instance->IsShown());
    const game::TurnUIManager& hud = *game::TurnUIManager::instance;
    EXPECT_EQ(hud.opponentHealthIndex, 2);
    EXPECT_LT(hud.playerHealthIndex, 2);
    test.RunSeconds(1.0);
    pictures.Shoot(test.world(), "win_popup_after_level");

    // Nothing goes on behind the popup.
    test.RunSeconds(10.0);
    EXPECT_EQ(Turns().currentTurn, TurnType::None);
    EXPECT_EQ(File("level"),
              R"({"items":[{"left":"CompletedLevelIndex","right":1},{"left":"Level_Index","right":1}]})");
    EXPECT_EQ(File("leaderboardState"), R"({"items":[{"left":"toAdd","right":25}]})");
    EXPECT_EQ(File("Resources"), R"({"items":[{"left":"Gold","right":150}]})");
    EXPECT_EQ(AnalyticsEvents(),
              (std::vector<std::string>{"game_launched", "level_started", "level_finished"}));
    const std::vector<engine::Json> lines = LevelLines();
    EXPECT_EQ(lines[1]["level"], "1");
    EXPECT_EQ(lines[2]["completed"], true);
    EXPECT_EQ(lines[2]["dimensions"][0], "level_1");
    EXPECT_EQ(test.log().CountContaining("Can't end game"), 0);

    TapHomeButtonOf(*game::WinPopup::instance);
}

TEST_F(BattleEndToEndTest, ALostLevelPaysItsGoldOnceAndLeavesTheProgressThenGoesHome) {
    PlayLevel(false, nullptr);
    ASSERT_TRUE(game::FailPopup::instance->IsShown());
    EXPECT_FALSE(game::WinPopup::instance->IsShown());
    EXPECT_EQ(game::TurnUIManager::instance->playerHealthIndex, 2);

    test.RunSeconds(10.0);
    EXPECT_EQ(Turns().currentTurn, TurnType::None);
    // No progress and no points: both stores as their first reading left them.
    EXPECT_EQ(File("level"), R"({"items":[]})");
    EXPECT_EQ(File("leaderboardState"), R"({"items":[]})");
    EXPECT_EQ(File("Resources"), R"({"items":[{"left":"Gold","right":110}]})");
    EXPECT_EQ(AnalyticsEvents(),
              (std::vector<std::string>{"game_launched", "level_started", "level_finished"}));
    const std::vector<engine::Json> lines = LevelLines();
    EXPECT_EQ(lines[2]["completed"], false);
    EXPECT_EQ(lines[2]["dimensions"][0], "level_1");
    EXPECT_EQ(test.log().CountContaining("Can't end game"), 0);

    TapHomeButtonOf(*game::FailPopup::instance);
}

}  // namespace
}  // namespace battle_test
