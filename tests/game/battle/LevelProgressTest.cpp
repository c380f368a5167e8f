/*
 * Checks how the level manager picks the level to play and records a win, using a real save file
 * in the test's data folder. Tests plant that file, open a manager as a battle scene would, and
 * then read the manager's answers or the file's bytes. Two numbers are kept apart throughout: an
 * index into the level table, and a count of levels won that may run far past it. The last test
 * follows the count on to the choice of background.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "game/battle/level/BackgroundManager.h"
#include "game/battle/level/LevelStatusManager.h"
#include "game/framework/save/ValueDatabase.h"
#include "tests/support/Files.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using testing_support::ReadBytes;
using testing_support::WriteBytes;

// Each level is told apart by its points.
std::vector<LevelStatusManager::LevelInfo> LevelTable(int size) {
    std::vector<LevelStatusManager::LevelInfo> table(static_cast<size_t>(size));
    // Level 2 of any table has 102 points; a size of 0 gives an empty table.
    for (int i = 0; i < size; ++i) table[static_cast<size_t>(i)].playerPoint = 100 + i;
    return table;
}

class LevelProgressTest : public ::testing::Test {
protected:
    // The random source is shared beyond one test, so a fixed one left in place would decide later
    // tests' draws too.
    void TearDown() override { engine::Random::SetSourceForTests(nullptr); }

    // One battle scene's manager, set up as the scene builder would before its creation step.
    LevelStatusManager& OpenBattle(int tableSize = 3) {
        // The scope stays open until the return, so the table is filled in before the manager's
        // creation step looks at it.
        engine::ConstructionScope scope;
        engine::GameObject& object = engine::GameObject::Create("LevelStatusManager");
        LevelStatusManager& manager = object.AddComponent<LevelStatusManager>();
        manager.levelInfos = LevelTable(tableSize);
        return manager;
    }
    void CloseBattle(LevelStatusManager& manager) {
        engine::Object::Destroy(manager.gameObject());
        // The frame lets the destruction finish before a test opens the next manager.
        world_.RunFrames(1);
    }
    std::string LevelFile() const { return world_.dataDir() + "/level.kalto"; }
    // Call it before the manager first reads its store. `completed` is the table index and `won`
    // the count, and they need not agree. The text has the exact form the manager saves, so tests
    // can compare whole files.
    void PlantProgress(int completed, int won) {
        WriteBytes(LevelFile(), R"({"items":[{"left":"CompletedLevelIndex","right":)" +
                                    std::to_string(completed) + R"(},{"left":"Level_Index","right":)" +
                                    std::to_string(won) + "}]}");
    }

    // Built anew for each test; the fresh install test relies on finding no level file in it.
    testing_support::TestWorld world_;
};

TEST_F(LevelProgressTest, AFreshInstallPlaysTheFirstLevelAndAWinMovesToTheNext) {
    LevelStatusManager& first = OpenBattle();
    EXPECT_EQ(LevelStatusManager::instance.Get(), &first);
    EXPECT_EQ(first.GetCurrentLevelIndex(), 0);
    EXPECT_EQ(first.GetCurrentLevel(), 0);
    EXPECT_EQ(first.GetCurrentLevelInfo().playerPoint, 100);

    // Both numbers start at 0, and one win takes each to 1.
    first.LevelCompleted();
    EXPECT_EQ(ReadBytes(LevelFile()),
              R"({"items":[{"left":"CompletedLevelIndex","right":1},{"left":"Level_Index","right":1}]})");
    CloseBattle(first);

    // The next battle scene's manager reads the file anew.
    LevelStatusManager& second = OpenBattle();
    EXPECT_EQ(second.GetCurrentLevelIndex(), 1);
    EXPECT_EQ(second.GetCurrentLevel(), 1);
    EXPECT_EQ(second.GetCurrentLevelInfo().playerPoint, 101);
}

TEST_F(LevelProgressTest, AWinChangesBothKeysInOneWrite) {
    PlantProgress(1, 4);
    LevelStatusManager& manager = OpenBattle();
    ASSERT_EQ(manager.GetCurrentLevel(), 4);  // the store is read before the folder goes away
    const std::string folder = world_.dataDir();
    // An ordinary file stands where the save path needs a folder, so nothing can be written below
    // it and the save must fail.
    WriteBytes(folder + "/blocker", "");
    engine::Paths::SetPersistentDataOverride(folder + "/blocker/data");
    // Cleared so that the count below covers the win alone; saving each key separately would log
    // two errors.
    world_.log().Clear();
    manager.LevelCompleted();
    engine::Paths::SetPersistentDataOverride(folder);
    // One attempt for both keys: no run can end with the level advanced and the win not counted.
    EXPECT_EQ(world_.log().CountContaining("SaveToDisk errored out: "), 1);
    // The planted 1 and 4 are still there, so the failed save did not damage the earlier file.
    EXPECT_EQ(ReadBytes(LevelFile()),
              R"({"items":[{"left":"CompletedLevelIndex","right":1},{"left":"Level_Index","right":4}]})");
}

TEST_F(LevelProgressTest, PastTheTableARandomLevelIsPlayedAndAWinContinuesAfterIt) {
    // A table of three has indexes 0 to 2, so 3 is the first one past its end.
    PlantProgress(3, 7);
    engine::Random::SetSourceForTests([] { return 0.5; });  // Range(0, 3) gives 1

    LevelStatusManager& manager = OpenBattle(3);
    EXPECT_EQ(manager.randomLevel, 1);
    EXPECT_EQ(manager.GetCurrentLevelIndex(), 1);
    EXPECT_EQ(manager.GetCurrentLevelInfo().playerPoint, 101);

    // The win counts on from the random level, not from the saved 3: the index goes from 1 to 2
    // and the count from 7 to 8.
    manager.LevelCompleted();
    EXPECT_EQ(manager.GetCurrentLevelIndex(), 2);
    EXPECT_EQ(manager.GetCurrentLevel(), 8);

    // The index moves from 2 to 3, past the table. The fixed source gives 1 whether the level is
    // drawn again or kept, so this does not tell the two apart.
    manager.LevelCompleted();  // back past the end: the random level again
    EXPECT_EQ(manager.GetCurrentLevelIndex(), 1);
    EXPECT_EQ(manager.GetCurrentLevel(), 9);
}

TEST_F(LevelProgressTest, ASavedIndexPastTheTableFallsBackToTheRandomLevel) {
    // The first index past the end, where an off-by-one check would slip, and one far beyond it.
    for (int saved : {3, 40}) {
        SCOPED_TRACE(saved);
        PlantProgress(saved, 0);
        engine::Random::SetSourceForTests([] { return 0.9; });  // Range(0, 3) gives 2
        LevelStatusManager& manager = OpenBattle(3);
        EXPECT_EQ(manager.GetCurrentLevelIndex(), 2);
        EXPECT_EQ(manager.GetCurrentLevelInfo().playerPoint, 102);
        CloseBattle(manager);
    }
}

TEST_F(LevelProgressTest, ALevelCountNearTheIntLimitStopsThereInsteadOfWrapping) {
    // The count is already the largest int, so adding one would overflow. Only the count stops:
    // the index still moves from 1 to 2.
    PlantProgress(1, 2147483647);
    LevelStatusManager& manager = OpenBattle();
    manager.LevelCompleted();
    EXPECT_EQ(manager.GetCurrentLevel(), 2147483647);
    EXPECT_EQ(
        ReadBytes(LevelFile()),
        R"({"items":[{"left":"CompletedLevelIndex","right":2},{"left":"Level_Index","right":2147483647}]})");
}

TEST_F(LevelProgressTest, LosingLeavesBothKeysAsTheyWere) {
    PlantProgress(2, 5);
    for (int battle = 0; battle < 3; ++battle) {
        LevelStatusManager& manager = OpenBattle();
        EXPECT_EQ(manager.GetCurrentLevelIndex(), 2);
        EXPECT_EQ(manager.GetCurrentLevel(), 5);
        CloseBattle(manager);  // a lost battle records nothing
    }
    // A separate store reads the same file, so the values come from disk and not from a manager's
    // memory. The default -1 differs from both planted numbers, so a missing key would fail.
    ValueDatabase<int> level("level");
    EXPECT_EQ(level.Get(LevelStatusManager::COMPLETED_KEY, -1), 2);
    EXPECT_EQ(level.Get(LevelStatusManager::LEVEL_KEY, -1), 5);
}

TEST_F(LevelProgressTest, AnEmptyTableIsReportedAndGivesAnEmptyLevel) {
    LevelStatusManager& manager = OpenBattle(0);
    EXPECT_TRUE(world_.log().Contains("the level table is empty"));
    // With no entry to return, the manager answers with a level of no points and no rewards
    // instead of indexing the empty table.
    EXPECT_EQ(manager.GetCurrentLevelInfo().playerPoint, 0);
    EXPECT_TRUE(manager.GetCurrentLevelInfo().winRewards.empty());
}

// A battle scene with the level manager and two backgrounds that start switched off.
TEST_F(LevelProgressTest, TheSecondBackgroundShowsOnOddCountsOfLevelsWonTheFirstOnEven) {
    // Declared outside the builder, which runs at each load and points them at that load's new
    // objects.
    engine::Ref<engine::GameObject> city;
    engine::Ref<engine::GameObject> desert;
    world_.world().RegisterTestScene("Battle", [&](engine::Scene&) {
        engine::GameObject::Create("LevelStatusManager").AddComponent<LevelStatusManager>().levelInfos =
            LevelTable(3);
        city = engine::GameObject::Create("City");
        desert = engine::GameObject::Create("Desert");
        city->SetActive(false);
        desert->SetActive(false);
        engine::GameObject::Create("Backgrounds").AddComponent<BackgroundManager>().backgrounds = {city,
                                                                                                   desert};
    });
    // Two even and two odd counts. With only two backgrounds, 2 and 7 also show that the count's
    // parity chooses, not the count used directly as an index.
    for (int levelsWon : {0, 1, 2, 7}) {
        SCOPED_TRACE(levelsWon);
        // The table index stays 0, so only the count of wins can change the background.
        PlantProgress(0, levelsWon);
        world_.world().LoadSceneImmediately("Battle");
        EXPECT_FALSE(city->activeSelf());  // nothing before the first frame
        world_.RunFrames(1);
        EXPECT_EQ(city->activeSelf(), levelsWon % 2 == 0);
        EXPECT_EQ(desert->activeSelf(), levelsWon % 2 == 1);
    }
}

}  // namespace
}  // namespace game
