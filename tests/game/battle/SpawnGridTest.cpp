/*
 * Checks how a spawn grid lays out its points and hands them out one request at a time. MakeGrid
 * builds a grid with a downward list and a reversed list, and the tests translate each answer back
 * to a list index or compare it with the zero vector, which stands for no point. Both directions
 * are covered, along with grids that have no points and the reset at the end of a round.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/round/SectionManager.h"
#include "game/battle/spawning/CharacterSpawnPointHandler.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::Vector3;

class SpawnGridTest : public ::testing::Test {
protected:
    // A player grid of `width` columns and `height` rows whose corners lie away from the origin.
    CharacterSpawnPointHandler& MakeGrid(int width, int height) {
        // The corners keep the small grids used here clear of the origin, so a real point can't be
        // mistaken for the zero vector.
        engine::GameObject& object = engine::GameObject::Create("Grid");
        engine::GameObject& start = engine::GameObject::Create("Start", &object.transform());
        start.transform().SetPosition({20, 0, 20});
        engine::GameObject& reverse = engine::GameObject::Create("ReverseStart", &object.transform());
        reverse.transform().SetPosition({40, 0, -20});
        CharacterSpawnPointHandler& grid = object.AddComponent<CharacterSpawnPointHandler>();
        grid.width = width;
        grid.height = height;
        grid.spacing = 1.0f;
        grid.spawnStartPos = &start.transform();
        grid.reverseSpawnStartPos = &reverse.transform();
        // Comes last because the lists are built from the sizes, spacing and corners set above;
        // later changes to those fields do not alter points already made.
        grid.GeneratePoints();
        return grid;
    }

    // Compares exactly, so it only finds points handed out unchanged. The zero vector gives -1 in
    // these grids.
    static int IndexOf(const std::vector<Vector3>& points, const Vector3& point) {
        auto found = std::find(points.begin(), points.end(), point);
        return found == points.end() ? -1 : int(found - points.begin());
    }

    testing_support::TestWorld test;
};

// Points are stored column by column, so with 5 rows index 11 is column 2, row 1. The expected
// walk stays in columns 0 and 2 and meets its first repeat, index 2, at request 11. The upward
// count is the highest index given so far. The downward count is the larger of the index and the
// previous count plus one: after 13, index 1 gives 14.
TEST_F(SpawnGridTest, TheCursorWalksEveryOtherColumnAndWrapsOntoTheSkippedPoints) {
    struct Request {
        int index;
        int downwardCount;
        int upwardCount;
    };
    // 4 columns of 5 rows, step 2, from a reset.
    const Request expected[14] = {{0, 1, 0},   {2, 2, 2},   {4, 4, 4},    {11, 11, 11}, {13, 13, 13},
                                  {1, 14, 13}, {3, 15, 13}, {10, 16, 13}, {12, 17, 13}, {14, 18, 14},
                                  {2, 19, 14}, {4, 20, 14}, {11, 21, 14}, {13, 22, 14}};
    // Each direction gets its own grid, so that neither walk moves the other's cursor or count.
    CharacterSpawnPointHandler& down = MakeGrid(4, 5);
    CharacterSpawnPointHandler& up = MakeGrid(4, 5);
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE("request " + std::to_string(i + 1));
        EXPECT_EQ(IndexOf(down.positions, down.GetNextDownwardSpawnPos(2, false)), expected[i].index);
        EXPECT_EQ(down.spawnCount, expected[i].downwardCount);
        EXPECT_EQ(IndexOf(up.reversedPositions, up.GetNextUpwardSpawnPos(2)), expected[i].index);
        EXPECT_EQ(up.spawnCount, expected[i].upwardCount);
    }
}

TEST_F(SpawnGridTest, ACursorPastTheEndAnswersNoPointAndLeavesTheFillAlone) {
    CharacterSpawnPointHandler& grid = MakeGrid(2, 3);
    for (int i = 0; i < 9; ++i) EXPECT_NE(grid.GetNextDownwardSpawnPos(1, false), engine::VECTOR3_ZERO) << i;
    const int filled = grid.spawnCount;
    // The tenth request would name index 6 of 6.
    EXPECT_EQ(grid.GetNextDownwardSpawnPos(1, false), engine::VECTOR3_ZERO);
    // Asked again to show that the cursor stays past the end rather than starting over.
    EXPECT_EQ(grid.GetNextDownwardSpawnPos(1, false), engine::VECTOR3_ZERO);
    EXPECT_EQ(grid.spawnCount, filled);

    CharacterSpawnPointHandler& upward = MakeGrid(2, 3);
    for (int i = 0; i < 9; ++i) upward.GetNextUpwardSpawnPos(1);
    EXPECT_EQ(upward.GetNextUpwardSpawnPos(1), engine::VECTOR3_ZERO);
}

TEST_F(SpawnGridTest, AGridWithoutPointsAnswersNoPointFromTheFirstRequest) {
    // No columns, no rows and a negative width: each must give an empty list.
    const std::pair<int, int> shapes[] = {{0, 5}, {4, 0}, {-1, 3}};
    for (auto [width, height] : shapes) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        CharacterSpawnPointHandler& grid = MakeGrid(width, height);
        EXPECT_TRUE(grid.positions.empty());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(grid.GetNextDownwardSpawnPos(1, false), engine::VECTOR3_ZERO);
            EXPECT_EQ(grid.GetNextUpwardSpawnPos(1), engine::VECTOR3_ZERO);
        }
        EXPECT_EQ(grid.GetCurrentHeight(), 0.0f);
    }
    // Points, but no rows to step through (a grid edited after its points were made).
    CharacterSpawnPointHandler& flattened = MakeGrid(2, 2);
    // Moves the cursor off its starting state while the grid still has rows; the four points
    // remain after the height drops to 0.
    flattened.GetNextDownwardSpawnPos(1, false);
    flattened.height = 0;
    EXPECT_EQ(flattened.GetNextDownwardSpawnPos(1, false), engine::VECTOR3_ZERO);
}

TEST_F(SpawnGridTest, PointListsRunFromTheCornersAndARoundsEndResetsTheCursor) {
    SectionManager& rounds = engine::GameObject::Create("SectionManager").AddComponent<SectionManager>();
    CharacterSpawnPointHandler& grid = MakeGrid(2, 2);
    // Columns step x down by the spacing and rows step z, down from the start corner and up from
    // the reverse one. Column 1, row 1 is therefore (19, 0, 19) or (39, 0, -19).
    EXPECT_EQ(grid.positions, (std::vector<Vector3>{{20, 0, 20}, {20, 0, 19}, {19, 0, 20}, {19, 0, 19}}));
    EXPECT_EQ(grid.reversedPositions,
              (std::vector<Vector3>{{40, 0, -20}, {40, 0, -19}, {39, 0, -20}, {39, 0, -19}}));
    test.RunFrames(1);
    grid.GetNextDownwardSpawnPos(1, false);
    grid.GetNextDownwardSpawnPos(1, false);
    // No frame runs between this and the checks, so the reset has to happen inside the call.
    rounds.RoundFinishedEvent.Raise();
    EXPECT_EQ(grid.spawnCount, 0);
    EXPECT_EQ(grid.GetNextDownwardSpawnPos(1, false), grid.positions[0]);
}

}  // namespace
}  // namespace game
