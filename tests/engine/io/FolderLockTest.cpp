/*
 * Checks who gets the lock on a data folder and what is left on disk. Each test builds FolderLock
 * objects on temporary folders and reads the outcome from GetState() and Error(), since a refused
 * lock still constructs. Folder snapshots then show that locking adds nothing but an empty .lock
 * file, and that a refusal changes nothing.
 */
#include "engine/io/FolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "tests/support/DamagedPaths.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using State = FolderLock::State;

TEST(FolderLockTest, OneHolderAtATimeAndTheLockIsFreeOnceItGoes) {
    testing_support::TempFolder folder;
    auto first = std::make_unique<FolderLock>(folder.Path());
    EXPECT_EQ(first->GetState(), State::Held) << first->Error();
    // A lock belongs to its open file, so a second one in this process is refused as another
    // process would be.
    const FolderLock second(folder.Path());
    EXPECT_EQ(second.GetState(), State::HeldElsewhere);
    EXPECT_NE(second.Error().find(folder.Child(".lock")), std::string::npos) << second.Error();

    // Held through a pointer so that the lock can be let go here, while the refused second one
    // still exists.
    first.reset();
    const FolderLock third(folder.Path());
    EXPECT_EQ(third.GetState(), State::Held) << third.Error();
    EXPECT_EQ(testing_support::FolderSnapshot(folder.Path()),
              (std::map<std::string, std::string>{{".lock", "file holding "}}));
}

TEST(FolderLockTest, NoLockFileMeansUnavailableAndNothingIsFollowed) {
    testing_support::TempFolder folder;
    // A regular file stands where the folder should be, so no .lock can be opened below it.
    testing_support::WriteBytes(folder.Child("file"), "");
    const FolderLock belowAFile(folder.Child("file"));
    EXPECT_EQ(belowAFile.GetState(), State::Unavailable);
    EXPECT_NE(belowAFile.Error().find("Not a directory"), std::string::npos) << belowAFile.Error();

    for (const auto& damaged : testing_support::DamagedPaths()) {
        SCOPED_TRACE(damaged.name);
        testing_support::TempFolder data, outside;
        damaged.plant(data.Child(".lock"), outside.Path());
        // Taken after planting, so the damage itself is part of what must stay. The outside
        // snapshot would reveal a write that went through the planted entry.
        const auto before = testing_support::FolderSnapshot(data.Path());
        const auto outsideBefore = testing_support::FolderSnapshot(outside.Path());
        const FolderLock lock(data.Path());
        EXPECT_EQ(lock.GetState(), State::Unavailable);
        EXPECT_NE(lock.Error().find(", not a regular file"), std::string::npos) << lock.Error();
        EXPECT_EQ(testing_support::FolderSnapshot(data.Path()), before);
        EXPECT_EQ(testing_support::FolderSnapshot(outside.Path()), outsideBefore);
    }
}

}  // namespace
}  // namespace engine
