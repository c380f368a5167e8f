#include "engine/io/File.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class FileTest : public ::testing::Test {
protected:
    void TearDown() override { File::SetCrashBeforeRenameForTests(false); }
    std::string Read(const std::string& path) {
        std::string text, error;
        EXPECT_TRUE(File::ReadAllText(path, text, error)) << error;
        return text;
    }
    testing_support::TempFolder folder_;
};

TEST_F(FileTest, AtomicWriteCreatesAndReplacesWithoutLeavingTemporaries) {
    const std::string path = folder_.Child("store.kalto");
    std::string error;
    ASSERT_TRUE(File::WriteAllTextAtomic(path, "first", error)) << error;
    EXPECT_EQ(Read(path), "first");
    ASSERT_TRUE(File::WriteAllTextAtomic(path, std::string("second\0with nul", 15), error)) << error;
    EXPECT_EQ(Read(path), std::string("second\0with nul", 15));
    ASSERT_TRUE(File::WriteAllTextAtomic(path, "", error)) << error;
    EXPECT_EQ(Read(path), "");

    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
        EXPECT_EQ(entry.path().filename(), "store.kalto");
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(FileTest, CrashBeforeRenameKeepsTheOldFile) {
    const std::string path = folder_.Child("store.kalto");
    std::string error;
    ASSERT_TRUE(File::WriteAllTextAtomic(path, "old", error));
    File::SetCrashBeforeRenameForTests(true);
    EXPECT_FALSE(File::WriteAllTextAtomic(path, "new", error));
    EXPECT_EQ(error, "simulated crash");
    EXPECT_EQ(Read(path), "old");
    // The leftover temporary is invisible to listings by the store suffix.
    EXPECT_EQ(File::ListFiles(folder_.Path(), ".kalto"), std::vector<std::string>{path});

    File::SetCrashBeforeRenameForTests(false);
    ASSERT_TRUE(File::WriteAllTextAtomic(path, "new", error));
    EXPECT_EQ(Read(path), "new");
}

TEST_F(FileTest, FailuresReportTheOsErrorAndLeaveNothingBehind) {
    std::string error;
    EXPECT_FALSE(File::WriteAllTextAtomic(folder_.Child("missing/store.kalto"), "x", error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;

    // A folder in the way of the target: the rename fails and the temporary is removed.
    const std::string blocked = folder_.Child("blocked");
    std::filesystem::create_directory(blocked);
    std::filesystem::create_directory(folder_.Child("blocked/inside"));
    EXPECT_FALSE(File::WriteAllTextAtomic(blocked, "x", error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_.Path())) ++entries;
    EXPECT_EQ(entries, 1);

    std::string text = "untouched";
    EXPECT_FALSE(File::ReadAllText(folder_.Child("absent.txt"), text, error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    EXPECT_NE(error.find("absent.txt"), std::string::npos) << error;
    EXPECT_EQ(text, "untouched");
    EXPECT_FALSE(File::ReadAllText(folder_.Path(), text, error));  // a folder is not a file
}

TEST_F(FileTest, ExistsDeleteAndListFiles) {
    std::string error;
    for (const char* name : {"b.kalto", "a.kalto", "c.json", "kalto"}) {
        ASSERT_TRUE(File::WriteAllTextAtomic(folder_.Child(name), "x", error));
    }
    std::filesystem::create_directory(folder_.Child("d.kalto"));

    EXPECT_EQ(File::ListFiles(folder_.Path(), ".kalto"),
              (std::vector<std::string>{folder_.Child("a.kalto"), folder_.Child("b.kalto")}));
    EXPECT_TRUE(File::ListFiles(folder_.Child("nowhere"), ".kalto").empty());

    EXPECT_TRUE(File::Exists(folder_.Child("a.kalto")));
    EXPECT_FALSE(File::Exists(folder_.Child("d.kalto")));
    EXPECT_TRUE(File::Delete(folder_.Child("a.kalto")));
    EXPECT_FALSE(File::Exists(folder_.Child("a.kalto")));
    EXPECT_TRUE(File::Delete(folder_.Child("a.kalto")));  // already gone
    EXPECT_FALSE(File::Delete(folder_.Child("d.kalto"), &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
