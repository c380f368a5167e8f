/*
 * Runs the file helpers against real files in a temporary folder. Most tests write through the
 * atomic path, which fills a hidden sibling file and renames it over the target, then inspect the
 * folder for what a success, a simulated crash or a failure left there. The rest cover recognising
 * and removing old temporaries, probing a folder, reading, listing and deleting. Hooks on File
 * force the cases a real disk rarely gives; they are static, so the fixture resets them after each
 * test.
 */
#include "engine/io/File.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class FileTest : public ::testing::Test {
protected:
    // Runs even when an assertion ended the test early. A simulated crash left on would make the
    // atomic writes of later tests fail.
    void TearDown() override {
        File::SetCrashBeforeRenameForTests(false);
        File::SetTemporarySuffixesForTests({});
        File::SetReadErrorForTests("");
    }
    // Writes with a plain stream, so the hooks on File have no influence and the given name is
    // used as it is. The unnamed stream closes at the end of the statement, so the text is on disk
    // when this returns.
    void Plant(const std::string& name, const std::string& text = "left behind") {
        std::ofstream(folder_.Child(name)) << text;
    }
    // Hidden files and folders are included. The sort is needed because directory iteration has no
    // specified order.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // A failed read is recorded without ending the test, and the caller then compares against an
    // empty string.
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
    // The length keeps the nul inside the string: 6 characters, the nul and 8 more make 15.
    // Without it the constructor would stop after "second".
    ASSERT_TRUE(File::WriteAllTextAtomic(path, std::string("second\0with nul", 15), error)) << error;
    EXPECT_EQ(Read(path), std::string("second\0with nul", 15));
    ASSERT_TRUE(File::WriteAllTextAtomic(path, "", error)) << error;
    EXPECT_EQ(Read(path), "");

    int entries = 0;
    // Iterates the folder directly, because a listing by suffix would not show a leftover
    // temporary.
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
    // The hook stops the write after the temporary is filled but before the rename, so the target
    // still holds the old bytes.
    EXPECT_FALSE(File::WriteAllTextAtomic(path, "new", error));
    EXPECT_EQ(error, "simulated crash");
    EXPECT_EQ(Read(path), "old");
    // The leftover temporary is invisible to listings by the store suffix.
    EXPECT_EQ(File::ListFiles(folder_.Path(), ".kalto"), std::vector<std::string>{path});

    File::SetCrashBeforeRenameForTests(false);
    ASSERT_TRUE(File::WriteAllTextAtomic(path, "new", error));
    EXPECT_EQ(Read(path), "new");
}

TEST_F(FileTest, TemporariesOfOurNamingAreRecognised) {
    struct Case {
        const char* name;
        bool ours;
    };
    // An accepted name is a dot, the target's file name, then either 16 lowercase hex digits or
    // two decimal numbers, then ".tmp". The rejected ones are near misses, such as uppercase
    // digits, 15 digits instead of 16, a letter in a number, or digits with no file name before
    // them.
    const Case cases[] = {
        {".Resources.kalto.0123456789abcdef.tmp", true},
        {".prefs.json.ffffffffffffffff.tmp", true},
        {".Resources.kalto.1.0.tmp", true},  // the earlier "<pid>.<count>" form
        {".level.kalto.4021.17.tmp", true},
        {".Resources.kalto.0123456789ABCDEF.tmp", false},
        {".Resources.kalto.0123456789abcde.tmp", false},
        {"Resources.kalto.0123456789abcdef.tmp", false},  // not hidden
        {".Resources.kalto.tmp", false},
        {".notes.tmp", false},
        {".x.1a.2.tmp", false},
        {".0123456789abcdef.tmp", false},
        {"shot.png.tmp", false},
        {"Resources.kalto", false},
    };
    for (const Case& c : cases) EXPECT_EQ(File::IsTemporaryName(c.name), c.ours) << c.name;
}

TEST_F(FileTest, StaleTemporariesAreRemovedAndNothingElse) {
    for (const char* name : {".Resources.kalto.0123456789abcdef.tmp", ".level.kalto.1.3.tmp",
                             "Resources.kalto", ".notes.tmp", "Resources.kalto.bad"}) {
        Plant(name);
    }
    // The name matches the earlier form, but this is a folder, so it must be neither removed nor
    // counted.
    std::filesystem::create_directory(folder_.Child(".dir.kalto.1.2.tmp"));
    EXPECT_EQ(File::RemoveStaleTemporaries(folder_.Path()), 2);
    EXPECT_EQ(Names(), (std::vector<std::string>{".dir.kalto.1.2.tmp", ".notes.tmp", "Resources.kalto",
                                                 "Resources.kalto.bad"}));
    // A folder that doesn't exist counts as having nothing to remove.
    EXPECT_EQ(File::RemoveStaleTemporaries(folder_.Child("missing")), 0);
}

TEST_F(FileTest, WritesStillSaveWhenEarlierRunsLeftTemporariesOfTheSameProcessId) {
    // Process 1 of every container: the names the earlier form would give it are all taken.
    for (int count = 0; count < 50; ++count) {
        // Takes the names from ".store.kalto.<pid>.0.tmp" to ".store.kalto.<pid>.49.tmp", so a
        // scheme built on process id and counter would collide on its first 50 tries.
        Plant(".store.kalto." + std::to_string(::getpid()) + "." + std::to_string(count) + ".tmp");
    }
    const std::string path = folder_.Child("store.kalto");
    std::string error;
    ASSERT_TRUE(File::WriteAllTextAtomic(path, "saved", error)) << error;
    EXPECT_EQ(Read(path), "saved");
}

TEST_F(FileTest, ATemporaryNameThatIsTakenIsDrawnAgain) {
    Plant(".store.kalto.aaaaaaaaaaaaaaaa.tmp", "another run's");
    // The suffixes are used in order: the first meets the planted file, the second is free. The
    // planted file must keep its own text, so a temporary may only be created, never opened over
    // an existing one.
    File::SetTemporarySuffixesForTests({"aaaaaaaaaaaaaaaa", "bbbbbbbbbbbbbbbb"});
    File::SetCrashBeforeRenameForTests(true);  // keeps the temporary to look at
    std::string error;
    EXPECT_FALSE(File::WriteAllTextAtomic(folder_.Child("store.kalto"), "mine", error));
    EXPECT_EQ(Read(folder_.Child(".store.kalto.aaaaaaaaaaaaaaaa.tmp")), "another run's");
    EXPECT_EQ(Read(folder_.Child(".store.kalto.bbbbbbbbbbbbbbbb.tmp")), "mine");

    // Every name taken: the write fails and says so.
    File::SetCrashBeforeRenameForTests(false);
    // All 16 queued suffixes are the taken one, so the write keeps colliding until it gives up.
    File::SetTemporarySuffixesForTests(std::vector<std::string>(16, "aaaaaaaaaaaaaaaa"));
    EXPECT_FALSE(File::WriteAllTextAtomic(folder_.Child("store.kalto"), "mine", error));
    EXPECT_NE(error.find("File exists"), std::string::npos) << error;
}

TEST_F(FileTest, CanCreateFilesInTellsWhyNot) {
    std::string error;
    EXPECT_TRUE(File::CanCreateFilesIn(folder_.Path(), error)) << error;
    EXPECT_TRUE(Names().empty());  // the probe leaves nothing

    Plant("file");
    // Covers a folder that is absent, a plain file where the folder should be, and a path below a
    // plain file. Each message has to name the folder that was asked for.
    for (const std::string& folder :
         {folder_.Child("missing"), folder_.Child("file"), folder_.Child("file/below")}) {
        EXPECT_FALSE(File::CanCreateFilesIn(folder, error)) << folder;
        EXPECT_NE(error.find(folder), std::string::npos) << error;
    }
}

TEST_F(FileTest, FailuresReportTheOsErrorAndLeaveNothingBehind) {
    std::string error;
    EXPECT_FALSE(File::WriteAllTextAtomic(folder_.Child("missing/store.kalto"), "x", error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;

    // A folder in the way of the target: the rename fails and the temporary is removed.
    const std::string blocked = folder_.Child("blocked");
    std::filesystem::create_directory(blocked);
    // Keeps the blocking folder non-empty, so even a call that removes empty folders could not
    // clear the way.
    std::filesystem::create_directory(folder_.Child("blocked/inside"));
    EXPECT_FALSE(File::WriteAllTextAtomic(blocked, "x", error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_.Path())) ++entries;
    // The iteration is not recursive, so only "blocked" counts; a leftover temporary would make it
    // 2.
    EXPECT_EQ(entries, 1);

    // A marker that shows whether a failed read touches its output.
    std::string text = "untouched";
    EXPECT_FALSE(File::ReadAllText(folder_.Child("absent.txt"), text, error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    EXPECT_NE(error.find("absent.txt"), std::string::npos) << error;
    EXPECT_EQ(text, "untouched");
    EXPECT_FALSE(File::ReadAllText(folder_.Path(), text, error));  // a folder is not a file

    const std::string damaged = folder_.Child("damaged.kalto");
    Plant("damaged.kalto", "bytes");
    // The file exists and has content, so the failure can only come from the hook, which reports
    // the system's text for EIO.
    File::SetReadErrorForTests(damaged);
    EXPECT_FALSE(File::ReadAllText(damaged, text, error));
    EXPECT_EQ(error, "Can't read " + damaged + ": Input/output error");
    EXPECT_EQ(text, "untouched");
}

TEST_F(FileTest, ExistsDeleteAndListFiles) {
    std::string error;
    // Created out of order to show that the listing is sorted. The name "kalto" has no dot and
    // must not match the suffix ".kalto".
    for (const char* name : {"b.kalto", "a.kalto", "c.json", "kalto"}) {
        ASSERT_TRUE(File::WriteAllTextAtomic(folder_.Child(name), "x", error));
    }
    // Has the right suffix but is a folder, so both ListFiles and Exists must pass over it.
    std::filesystem::create_directory(folder_.Child("d.kalto"));

    EXPECT_EQ(File::ListFiles(folder_.Path(), ".kalto"),
              (std::vector<std::string>{folder_.Child("a.kalto"), folder_.Child("b.kalto")}));
    EXPECT_TRUE(File::ListFiles(folder_.Child("nowhere"), ".kalto").empty());

    EXPECT_TRUE(File::Exists(folder_.Child("a.kalto")));
    EXPECT_FALSE(File::Exists(folder_.Child("d.kalto")));
    EXPECT_TRUE(File::Delete(folder_.Child("a.kalto")));
    EXPECT_FALSE(File::Exists(folder_.Child("a.kalto")));
    EXPECT_TRUE(File::Delete(folder_.Child("a.kalto")));  // already gone
    // The folder is empty, so a plain remove would succeed; Delete has to refuse it and give a
    // reason.
    EXPECT_FALSE(File::Delete(folder_.Child("d.kalto"), &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
