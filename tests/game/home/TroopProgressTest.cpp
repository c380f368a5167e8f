// Troop levels and what they cost and give, and the unlock rule.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/battle/data/TroopSO.h"
#include "game/home/leaderboard/LeaderboardManager.h"
#include "game/home/troops/TroopStatsManager.h"
#include "game/home/troops/TroopUnlockManager.h"
#include "tests/support/Files.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// Levels and leaderboard points are static, so both are reset before and after each test, while
// the test's world exists.
class TroopProgressTest : public ::testing::Test {
protected:
    TroopProgressTest() {
        TroopStatsManager::ResetForTests();
        LeaderboardManager::ResetForTests();
        // This name is the key under which the level is stored, as the expected bytes of the
        // troopLevel file show.
        sniper.name = "Sniper";
        sniper.baseCost = 50;
        sniper.baseDamage = 30;
        sniper.damageIncreaseAmount = 5;
        sniper.baseHP = 22;
        sniper.hpIncreaseAmount = 4;
        // The unlock test adds up points to land just below and then exactly on this number.
        sniper.unlockTargetPoint = 150;
    }
    ~TroopProgressTest() override {
        TroopStatsManager::ResetForTests();
        LeaderboardManager::ResetForTests();
    }
    std::string Bytes(const std::string& store) {
        return testing_support::ReadBytes(test.dataDir() + "/" + store + ".kalto");
    }

    testing_support::TestWorld test;
    TroopSO sniper;
};

TEST_F(TroopProgressTest, EachLevelSetsThePriceOfTheNextAndTheFiguresShown) {
    struct Row {
        int level, cost, damage, hp;
    };
    // Cost is the base times the level, while damage and HP add one increase per level above the
    // first. At level 4 that is 50 * 4 = 200, 30 + 3 * 5 = 45 and 22 + 3 * 4 = 34.
    const Row rows[] = {{1, 50, 30, 22}, {2, 100, 35, 26}, {3, 150, 40, 30}, {4, 200, 45, 34}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(TroopStatsManager::GetLevel(&sniper), row.level);
        EXPECT_EQ(TroopStatsManager::GetCost(&sniper), row.cost);
        EXPECT_EQ(TroopStatsManager::GetDamage(&sniper), row.damage);
        EXPECT_EQ(TroopStatsManager::GetHP(&sniper), row.hp);
        // Raises the level by one; it takes no target level. It comes last so the row's figures
        // are checked before the step up.
        TroopStatsManager::SetLevel(&sniper);
    }
}

// Level 1 is the fallback for a troop without an entry, so asking for it leaves the stored list
// empty. The first upgrade writes 2.
TEST_F(TroopProgressTest, NothingIsStoredBeforeTheFirstUpgradeAndEachUpgradeIsWrittenAtOnce) {
    EXPECT_EQ(TroopStatsManager::GetLevel(&sniper), 1);
    EXPECT_EQ(Bytes("troopLevel"), R"({"items":[]})");
    TroopStatsManager::SetLevel(&sniper);
    EXPECT_EQ(Bytes("troopLevel"), R"({"items":[{"left":"Sniper","right":2}]})");

    // Drops the levels held in memory but leaves the file, so the 2 below has to come from disk.
    TroopStatsManager::ResetForTests();  // the next run reads it back
    EXPECT_EQ(TroopStatsManager::GetLevel(&sniper), 2);
}

TEST_F(TroopProgressTest, ATroopUnlocksAtExactlyItsTargetCountingPointsNotYetOnTheBoard) {
    engine::ConstructionScope scope;
    auto& unlocks = engine::GameObject::Create("Unlocks").AddComponent<TroopUnlockManager>();
    TroopSO fake;
    // A target of 0 is met by any score, so it can't be what keeps this troop locked. The manager
    // has to recognise it as its fakeTroop; the starter below has the same target and is unlocked.
    fake.unlockTargetPoint = 0;
    unlocks.fakeTroop = &fake;

    LeaderboardManager::leaderboardState.Set(LeaderboardManager::POINTS_KEY, 100);
    // 100 + 49 = 149 is one short of the target 150. The next point reaches it exactly, which is
    // enough.
    LeaderboardManager::AddPoints(49);
    EXPECT_FALSE(unlocks.IsUnlocked(&sniper));
    LeaderboardManager::AddPoints(1);  // 100 shown + 50 pending
    EXPECT_TRUE(unlocks.IsUnlocked(&sniper));
    EXPECT_FALSE(unlocks.IsUnlocked(&fake));  // the placeholder never unlocks

    TroopSO starter;
    starter.unlockTargetPoint = 0;
    EXPECT_TRUE(unlocks.IsUnlocked(&starter));
}

// From this level, 50 * 2147483647 and the added increases are far outside int, so each figure is
// capped at the largest int.
TEST_F(TroopProgressTest, ALevelNearTheIntLimitGivesFiguresThatStopThere) {
    testing_support::WriteBytes(test.dataDir() + "/troopLevel.kalto",
                                R"({"items":[{"left":"Sniper","right":2147483647}]})");
    EXPECT_EQ(TroopStatsManager::GetLevel(&sniper), 2147483647);
    EXPECT_EQ(TroopStatsManager::GetCost(&sniper), 2147483647);
    EXPECT_EQ(TroopStatsManager::GetDamage(&sniper), 2147483647);
    EXPECT_EQ(TroopStatsManager::GetHP(&sniper), 2147483647);
    // An upgrade at the limit keeps the level where it is. Wrapping would store a negative level.
    TroopStatsManager::SetLevel(&sniper);
    EXPECT_EQ(Bytes("troopLevel"), R"({"items":[{"left":"Sniper","right":2147483647}]})");
    EXPECT_TRUE(test.log().Lines().empty());
}

}  // namespace
}  // namespace game
