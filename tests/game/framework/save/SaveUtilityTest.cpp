/*
 * Checks where save files live, how a missing one loads and what erasing touches. Each test has
 * its own world and data folder, and an empty log is part of the expected result.
 */
#include "game/framework/save/SaveUtility.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/File.h"
#include "game/framework/save/ValueDatabase.h"
#include "tests/support/Files.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using testing_support::ReadBytes;
using testing_support::WriteBytes;

TEST(SaveUtilityTest, BuildsTheStorePathDirectlyInTheDataFolder) {
    testing_support::TestWorld world;
    EXPECT_EQ(SaveUtility::SAVE_FILE_EXTENSION, ".kalto");
    EXPECT_EQ(SaveUtility::BuildPath("Resources"), world.dataDir() + "/Resources.kalto");
}

TEST(SaveUtilityTest, TryLoadFromDiskIsSilentlyFalseWithoutAFile) {
    testing_support::TestWorld world;
    // Filled beforehand so that the failed load can be seen to clear it, not just leave it as it
    // was.
    ValueDatabase<int>::SerializedData data{{{"stale", 1}}};
    EXPECT_FALSE(SaveUtility::TryLoadFromDisk("missing", data));
    EXPECT_TRUE(data.items.empty());
    EXPECT_TRUE(world.log().Lines().empty());
}

TEST(SaveUtilityTest, ErasingRemovesOnlySaveFilesAndLeavesLoadedStoresAlone) {
    testing_support::TestWorld world;
    ValueDatabase<int> resources("Resources");
    // Set reaches the disk with no frame run, as the existence check below relies on.
    resources.Set("Gold", 3);
    WriteBytes(world.dataDir() + "/level.kalto", "{}");
    WriteBytes(world.dataDir() + "/prefs.json", "{}");

    SaveUtility::EraseData("level");
    EXPECT_FALSE(engine::File::Exists(world.dataDir() + "/level.kalto"));
    EXPECT_TRUE(engine::File::Exists(world.dataDir() + "/Resources.kalto"));
    SaveUtility::EraseData("level");  // already gone: nothing to do

    SaveUtility::EraseAllData();
    EXPECT_FALSE(engine::File::Exists(world.dataDir() + "/Resources.kalto"));
    EXPECT_TRUE(engine::File::Exists(world.dataDir() + "/prefs.json"));
    // Erasing removes the file only; the store still answers 3 from memory.
    EXPECT_EQ(resources.Get("Gold", 0), 3);
    EXPECT_TRUE(world.log().Lines().empty());
}

}  // namespace
}  // namespace game
