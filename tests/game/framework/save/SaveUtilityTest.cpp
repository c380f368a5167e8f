/*
 * Checks what saving does to the disk: where a store's file lives, and what loading, erasing and
 * an unreadable path do to files, to values in memory and to the log. The tests work in a
 * TestWorld's own data folder and read its captured log, so the world must exist before any store
 * is used. ValueDatabase goes through the same paths, so a store named "Resources" lives where
 * BuildPath("Resources") points.
 */
#include "game/framework/save/SaveUtility.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/File.h"
#include "game/framework/save/ValueDatabase.h"
#include "tests/support/DamagedPaths.h"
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
    // Starts with an old item to show that a failed load empties the data instead of leaving
    // earlier values in it.
    ValueDatabase<int>::SerializedData data{{{"stale", 1}}};
    EXPECT_FALSE(SaveUtility::TryLoadFromDisk("missing", data));
    EXPECT_TRUE(data.items.empty());
    EXPECT_TRUE(world.log().Lines().empty());
}

TEST(SaveUtilityTest, ErasingRemovesOnlySaveFilesAndLeavesLoadedStoresAlone) {
    testing_support::TestWorld world;
    ValueDatabase<int> resources("Resources");
    resources.Set("Gold", 3);
    WriteBytes(world.dataDir() + "/level.kalto", "{}");
    WriteBytes(world.dataDir() + "/prefs.json", "{}");

    SaveUtility::EraseData("level");
    EXPECT_FALSE(engine::File::Exists(world.dataDir() + "/level.kalto"));
    EXPECT_TRUE(engine::File::Exists(world.dataDir() + "/Resources.kalto"));
    SaveUtility::EraseData("level");  // already gone: nothing to do

    // Chosen by extension: the .kalto store goes, while prefs.json in the same folder stays.
    SaveUtility::EraseAllData();
    EXPECT_FALSE(engine::File::Exists(world.dataDir() + "/Resources.kalto"));
    EXPECT_TRUE(engine::File::Exists(world.dataDir() + "/prefs.json"));
    // The loaded store answers from memory, so it still returns 3 after its file has gone.
    EXPECT_EQ(resources.Get("Gold", 0), 3);
    EXPECT_TRUE(world.log().Lines().empty());
}

TEST(SaveUtilityTest, AnythingButARegularFileIsLeftAloneForTheRunWithOneLine) {
    for (const auto& damaged : testing_support::DamagedPaths()) {
        SCOPED_TRACE(damaged.name);
        testing_support::TestWorld world;
        testing_support::TempFolder outside;
        const std::string path = SaveUtility::BuildPath("Resources");
        damaged.plant(path, outside.Path());
        const std::string level = R"({"items":[{"left":"Level_Index","right":3}]})";
        WriteBytes(world.dataDir() + "/level.kalto", level);
        // Taken after planting, so any later write, replacement or removal shows up as a
        // difference, in the outside folder as well.
        const auto before = testing_support::FolderSnapshot(world.dataDir());
        const auto outsideBefore = testing_support::FolderSnapshot(outside.Path());

        ValueDatabase<int> resources("Resources");
        // The path can't be read, so the store starts empty and gives the caller's default, 7.
        EXPECT_EQ(resources.Get("Gold", 7), 7);
        resources.Set("Gold", 5);  // kept in memory, not written
        EXPECT_EQ(resources.Get("Gold", 0), 5);
        // A healthy store beside the damaged one still loads normally.
        EXPECT_EQ(ValueDatabase<int>("level").Get("Level_Index", 0), 3);

        EXPECT_EQ(testing_support::FolderSnapshot(world.dataDir()), before);
        EXPECT_EQ(testing_support::FolderSnapshot(outside.Path()), outsideBefore);
        // One line in total, although the store was read and then set.
        ASSERT_EQ(world.log().Lines().size(), 1u);
        const std::string& line = world.log().Lines()[0].message;
        EXPECT_TRUE(line.starts_with("LoadFromDisk errored out: Can't read " + path + ": it is ")) << line;
        EXPECT_TRUE(line.ends_with(
            ", not a regular file; the file is left as it is and nothing is saved to it this run"))
            << line;
    }
}

}  // namespace
}  // namespace game
