/*
 * Checks the preference store from three sides: what the getters return, the exact bytes of
 * prefs.json, and the lines logged. Prefs is static, so the fixture points it at a temporary
 * folder and makes it forget what it held before each test. The file is read at the first use
 * after that, so a test that plants one must do so before its first Prefs call or reload again.
 */
#include "engine/io/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/io/File.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "tests/support/DamagedPaths.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { UseFolder(folder_.Path()); }
    // The read error, the folder override and the loaded values are all static and outlive the
    // fixture, so each is reset here or it would leak into the next test. The reload comes last,
    // once the override is gone.
    void TearDown() override {
        File::SetReadErrorForTests("");
        Paths::SetPersistentDataOverride("");
        Prefs::ReloadForTests();
    }
    // The override alone is not enough: values loaded from the previous folder would stay in
    // memory until the reload.
    void UseFolder(const std::string& path) {
        Paths::SetPersistentDataOverride(path);
        Prefs::ReloadForTests();
    }
    std::string PrefsFile() const { return folder_.Child("prefs.json"); }
    // Reads the disk directly, past the store's memory, so it shows what was really saved.
    std::string FileText() const {
        std::string text, error;
        EXPECT_TRUE(File::ReadAllText(PrefsFile(), text, error)) << error;
        return text;
    }
    // A failed ASSERT leaves only this helper; the calling test goes on.
    void WriteFile(const std::string& text) {
        std::string error;
        ASSERT_TRUE(File::WriteAllTextAtomic(PrefsFile(), text, error)) << error;
    }

    testing_support::TempFolder folder_;
};

TEST_F(PrefsTest, MissingKeysGiveDefaultsAndWriteNothing) {
    EXPECT_EQ(Prefs::GetInt("_tutorialIndex"), 0);
    EXPECT_EQ(Prefs::GetInt("kalto_haptics_enabled", 1), 1);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(Prefs::GetString("player_name", "Player"), "Player");
    EXPECT_FALSE(Prefs::HasKey("player_name"));
    // Reading, even with a default, must not create the file.
    EXPECT_FALSE(File::Exists(PrefsFile()));
}

TEST_F(PrefsTest, EveryChangeIsWrittenAsOneFlatObjectAndReadBack) {
    Prefs::SetInt("_tutorialIndex", 3);
    EXPECT_EQ(FileText(), R"({"_tutorialIndex":3})");
    Prefs::SetFloat("volume", 0.1f);
    Prefs::SetString("player_name", "Zoë \"Z\"");
    Prefs::SetInt("_tutorialIndex", 5);
    // Keys keep the order in which they were first set: _tutorialIndex changes from 3 to 5 but
    // stays in front of volume. The float is written as 0.1, without the extra digits it would
    // show as a double.
    EXPECT_EQ(FileText(), R"({"_tutorialIndex":5,"volume":0.1,"player_name":"Zoë \"Z\""})");

    Prefs::ReloadForTests();
    EXPECT_EQ(Prefs::GetInt("_tutorialIndex"), 5);
    // Compared exactly, not nearly: the short text 0.1 has to give back the very same float.
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Prefs::GetString("player_name"), "Zoë \"Z\"");
    EXPECT_TRUE(Prefs::HasKey("volume"));
}

// A value of the wrong kind is found only when a getter asks for it. That key is then dropped from
// memory with one error line, the file as read is copied to .bad, and prefs.json stays as it is
// until the next change.
TEST_F(PrefsTest, AValueOfAnotherKindInTheFileLosesItsKeyAloneWithALine) {
    const std::string onDisk =
        R"({"i":7,"f":2.5,"_tutorialIndex":"5","whole":2.0,"big":5000000000,"huge":1e300,"n":3,"keep":1})";
    WriteFile(onDisk);
    testing_support::LogCapture log;
    EXPECT_EQ(Prefs::GetInt("i"), 7);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("i"), 7.0f);  // integers read as floats
    EXPECT_FLOAT_EQ(Prefs::GetFloat("f"), 2.5f);
    EXPECT_TRUE(log.Lines().empty());

    // Each fallback differs from the value in the file, so getting it back proves that the stored
    // value was not used.
    struct Case {
        const char* key;
        std::function<bool()> readsTheDefault;
        const char* why;
    };
    const Case cases[] = {
        {"f", [] { return Prefs::GetInt("f", -1) == -1; }, "it is a floating-point number, not an integer"},
        {"_tutorialIndex", [] { return Prefs::GetInt("_tutorialIndex", 0) == 0; },
         "it is JSON string, not an integer"},
        {"whole", [] { return Prefs::GetInt("whole", -1) == -1; },
         "it is a floating-point number, not an integer"},
        {"big", [] { return Prefs::GetInt("big", -1) == -1; }, "it is outside -2147483648 to 2147483647"},
        {"huge", [] { return Prefs::GetFloat("huge", -1.0f) == -1.0f; }, "it is beyond the range of a float"},
        {"n", [] { return Prefs::GetString("n", "none") == "none"; }, "it is JSON number, not text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        log.Clear();
        EXPECT_TRUE(c.readsTheDefault());
        EXPECT_FALSE(Prefs::HasKey(c.key));
        // The second read finds no key and must stay silent; the count of one line below covers
        // both reads.
        EXPECT_TRUE(c.readsTheDefault());  // said once
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].type, LogType::Error);
        EXPECT_EQ(log.Lines()[0].message,
                  "Can't read preference \"" + std::string(c.key) + "\" in " + PrefsFile() + ": " + c.why +
                      "; the key is dropped; the file as read is kept in " + PrefsFile() + ".bad");
    }
    std::string copy, error;
    ASSERT_TRUE(File::ReadAllText(PrefsFile() + ".bad", copy, error)) << error;
    EXPECT_EQ(copy, onDisk);
    EXPECT_EQ(FileText(), onDisk);  // dropping writes nothing; the next change does

    Prefs::SetInt("keep", 2);
    // Six of the eight keys are gone, f among them: it read well as a float above, but asking for
    // it as an integer dropped it. The untouched i survives.
    EXPECT_EQ(FileText(), R"({"i":7,"keep":2})");

    // A value set this run through another setter only reads as the default.
    log.Clear();
    // Unlike a mismatch that came from the file, this one logs nothing and keeps the key, so
    // GetString still finds the text afterwards.
    Prefs::SetString("i", "now text");
    EXPECT_EQ(Prefs::GetInt("i", -1), -1);
    EXPECT_EQ(Prefs::GetString("i"), "now text");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllRewriteTheFile) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::DeleteKey("a");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(FileText(), R"({"b":2})");
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
    // Deleting everything leaves an empty object in the file, not a missing file.
    EXPECT_EQ(FileText(), "{}");
}

TEST_F(PrefsTest, AFileThatIsNotAnObjectStartsEmptyAndIsKeptAsBad) {
    // The first is broken JSON. The other two parse, but an array or a bare string has no keys to
    // read.
    const char* broken[] = {"{not json", "[1,2,3]", "\"text\""};
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        WriteFile(text);
        // The previous round left its values loaded, so without this the new text would never be
        // read.
        Prefs::ReloadForTests();
        testing_support::LogCapture log;
        EXPECT_EQ(Prefs::GetInt("a", 9), 9);
        EXPECT_FALSE(Prefs::HasKey("a"));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].type, LogType::Error);
        EXPECT_NE(log.Lines()[0].message.find(PrefsFile()), std::string::npos) << log.Lines()[0].message;
        std::string copy, error;
        ASSERT_TRUE(File::ReadAllText(PrefsFile() + ".bad", copy, error)) << error;
        // Each round must replace the .bad copy of the round before, or the text would not match.
        EXPECT_EQ(copy, text);

        Prefs::SetInt("a", 1);  // the next change replaces the broken file
        EXPECT_EQ(FileText(), R"({"a":1})");
    }
}

TEST_F(PrefsTest, AValueThatCantBeHeldLosesItsKeyAlone) {
    // Here the values are bad before any getter asks. 1e400 is too large even for a double, while
    // the 1e300 of the earlier test fits one and fails only as a float; the byte FF never occurs
    // in UTF-8; and true is neither number nor text.
    const std::string onDisk =
        "{\"kalto_install_date\":\"2026-01-02 03:04:05\",\"huge\":1e400,"
        "\"player_name\":\"Ada\",\"bad\xFFkey\":1,\"text\":\"\xFF\",\"flag\":true,"
        "\"_tutorialIndex\":3}";
    WriteFile(onDisk);
    testing_support::LogCapture log;
    EXPECT_EQ(Prefs::GetString("kalto_install_date"), "2026-01-02 03:04:05");
    EXPECT_EQ(Prefs::GetString("player_name"), "Ada");
    EXPECT_EQ(Prefs::GetInt("_tutorialIndex"), 3);
    for (const char* dropped : {"huge", "text", "flag"}) EXPECT_FALSE(Prefs::HasKey(dropped)) << dropped;

    const std::vector<std::string> errors = log.Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 4u);
    // The key with the stray byte is logged with the Unicode replacement character in its place,
    // so the log line itself stays valid UTF-8.
    for (const char* key : {"\"huge\"", "\"bad\xEF\xBF\xBDkey\"", "\"text\"", "\"flag\""}) {
        EXPECT_EQ(log.CountContaining("Can't read preference " + std::string(key) + " in " + PrefsFile()), 1)
            << key;
    }
    std::string copy, error;
    ASSERT_TRUE(File::ReadAllText(PrefsFile() + ".bad", copy, error)) << error;
    EXPECT_EQ(copy, onDisk);

    Prefs::SetInt("_tutorialIndex", 4);
    EXPECT_EQ(FileText(),
              R"({"kalto_install_date":"2026-01-02 03:04:05","player_name":"Ada","_tutorialIndex":4})");
}

// When the file can't be read, its contents are unknown, so writing the defaults over it would
// lose them. Changes, DeleteAll and Save all leave it alone for the run, after a single error
// line.
TEST_F(PrefsTest, AFileThatCantBeReadIsLeftAloneForTheRun) {
    const std::string saved = R"({"kalto_install_date":"2026-01-02 03:04:05","_tutorialIndex":3})";
    WriteFile(saved);
    File::SetReadErrorForTests(PrefsFile());
    testing_support::LogCapture log;
    EXPECT_EQ(Prefs::GetInt("_tutorialIndex", 0), 0);
    Prefs::SetInt("_tutorialIndex", 1);
    Prefs::SetString("kalto_install_date", "now");
    Prefs::DeleteAll();
    Prefs::Save();
    // Lifted before FileText(), which reads the same path and would fail too.
    File::SetReadErrorForTests("");
    EXPECT_EQ(FileText(), saved);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].message,
              "Can't read preferences: Can't read " + PrefsFile() +
                  ": Input/output error; the defaults are used and the file is left as it is, so changes "
                  "are not saved this run");
    // Nothing was read, so there is nothing to copy.
    EXPECT_FALSE(File::Exists(PrefsFile() + ".bad"));
}

TEST_F(PrefsTest, AnythingButARegularFileIsLeftAloneForTheRunWithOneLine) {
    for (const auto& damaged : testing_support::DamagedPaths()) {
        SCOPED_TRACE(damaged.name);
        testing_support::TempFolder data, outside;
        // Every round gets its own folder. The store is pointed at it before the damage is
        // planted, which works because nothing is loaded until the first getter below.
        UseFolder(data.Path());
        damaged.plant(data.Child("prefs.json"), outside.Path());
        // A neighbour in the same folder, so the snapshot would also show harm done to files other
        // than prefs.json.
        std::ofstream(data.Child("Resources.kalto")) << "{}";
        const auto before = testing_support::FolderSnapshot(data.Path());
        const auto outsideBefore = testing_support::FolderSnapshot(outside.Path());
        testing_support::LogCapture log;

        EXPECT_EQ(Prefs::GetInt("_tutorialIndex", 2), 2);
        Prefs::SetInt("_tutorialIndex", 5);
        // The change can't be saved but still holds in memory for the run.
        EXPECT_EQ(Prefs::GetInt("_tutorialIndex"), 5);
        Prefs::DeleteAll();
        Prefs::Save();

        EXPECT_EQ(testing_support::FolderSnapshot(data.Path()), before);
        EXPECT_EQ(testing_support::FolderSnapshot(outside.Path()), outsideBefore);
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines()[0].message;
        // Only the two ends of the message are checked, because the words between them depend on
        // what was planted.
        EXPECT_TRUE(
            line.starts_with("Can't read preferences: Can't read " + data.Child("prefs.json") + ": it is "))
            << line;
        EXPECT_NE(line.find(", not a regular file; the defaults are used"), std::string::npos) << line;
    }
}

TEST_F(PrefsTest, FileWithByteOrderMarkIsRead) {
    WriteFile("\xEF\xBB\xBF{\"a\":4}");
    EXPECT_EQ(Prefs::GetInt("a"), 4);
}

// Both sets fail for the same reason, but only the first is logged. The value stays in memory, and
// a later Save writes it without another set.
TEST_F(PrefsTest, WriteFailureIsLoggedOnceAndKeepsTheValueInMemory) {
    // A data folder below a regular file can't be written, even as root.
    const std::string blocker = folder_.Child("blocker");
    std::ofstream(blocker) << "";
    UseFolder(blocker + "/data");
    testing_support::LogCapture log;
    Prefs::SetInt("a", 1);
    Prefs::SetInt("a", 2);
    EXPECT_EQ(Prefs::GetInt("a"), 2);
    EXPECT_EQ(log.CountContaining("Can't save preferences: "), 1) << "the same failure is said once";

    // Save retries once the way is clear.
    std::filesystem::remove(blocker);
    std::filesystem::create_directories(blocker + "/data");
    // No value changes here, so Save has to remember that the last write failed.
    Prefs::Save();
    std::string text, error;
    EXPECT_TRUE(File::ReadAllText(blocker + "/data/prefs.json", text, error)) << error;
    EXPECT_EQ(text, R"({"a":2})");
}

// JSON has no way to write infinity, so the value is turned down with an error and the key is not
// created at all.
TEST_F(PrefsTest, NonFiniteFloatsAreRefused) {
    testing_support::LogCapture log;
    Prefs::SetFloat("f", std::numeric_limits<float>::infinity());
    EXPECT_FALSE(Prefs::HasKey("f"));
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
}

TEST_F(PrefsTest, ReloadReadsANewDataFolder) {
    Prefs::SetInt("a", 1);
    testing_support::TempFolder other;
    UseFolder(other.Path());
    EXPECT_FALSE(Prefs::HasKey("a"));
    Prefs::SetInt("a", 2);
    UseFolder(folder_.Path());
    // Reading 1 shows that the 2 went to the other folder only, and that it did not stay in memory
    // after the switch back.
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}

}  // namespace
}  // namespace engine
