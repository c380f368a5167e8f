#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Clipboard.h"
#include "tests/game/debug/OverlayScene.h"

using namespace engine;
using debug_test::OverlayScene;
namespace debug = game::KaltoDebugUtils;

namespace {

class LogConsoleTest : public ::testing::Test {
protected:
    LogConsoleTest() : overlay(test) { test.RunFrames(1); }

    // Logs from one call site, so repeats carry the same stack trace.
    static void LogLine(LogType type, const std::string& text) {
        Log::Write(type, text, std::source_location::current());
    }
    void LogLines(LogType type, const std::string& text, int times) {
        for (int i = 0; i < times; ++i) LogLine(type, text);
    }
    debug::LogDisplayManager& console() { return overlay.console(); }
    std::string FilterLabel(LogType type) { return overlay.filter(type).stackTxt->text; }

    // The overlay is constructed from this world and keeps a reference to it, so this member has
    // to come first.
    testing_support::TestWorld test;
    OverlayScene overlay;
};

TEST_F(LogConsoleTest, RepeatsOfOneMessageMergeIntoOneEntryAndTheFilterCountsEachOne) {
    LogLines(LogType::Warning, "Low on ammo", 5);
    test.RunFrames(1);
    const auto entries = overlay.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].text.starts_with("[Warning] Low on ammo\n---------\n")) << entries[0].text;
    EXPECT_EQ(entries[0].counter, "5");
    EXPECT_EQ(FilterLabel(LogType::Warning), "Warn 5");
    EXPECT_EQ(FilterLabel(LogType::Info), "Info 0");
}

TEST_F(LogConsoleTest, EntriesAreHeadedByTheGamesSeverityNames) {
    // An information line is a "Log" here, though the engine's own log calls it "Info".
    LogLine(LogType::Info, "a");
    LogLine(LogType::Warning, "b");
    LogLine(LogType::Error, "c");
    LogLine(LogType::Exception, "d");
    test.RunFrames(1);
    EXPECT_EQ(overlay.Headlines(),
              (std::vector<std::string>{"[Log] a", "[Warning] b", "[Error] c", "[Exception] d"}));
}

TEST_F(LogConsoleTest, CountersShowNinetyNinePlusFromTheHundredthMessage) {
    LogLines(LogType::Error, "Again", 99);
    test.RunFrames(1);
    EXPECT_EQ(overlay.Entries()[0].counter, "99");
    EXPECT_EQ(FilterLabel(LogType::Error), "Error 99");
    LogLine(LogType::Error, "Again");
    test.RunFrames(1);
    EXPECT_EQ(overlay.Entries()[0].counter, "99+");
    EXPECT_EQ(FilterLabel(LogType::Error), "Error 99+");
}

TEST_F(LogConsoleTest, ADifferentSeverityOrStackTraceMakesAnotherEntry) {
    // The first and last lines agree in severity, text and call site and merge, although two
    // others came between them. The third has the same severity and text as the first but another
    // stack trace, so four lines give three entries.
    LogLine(LogType::Info, "Same text");
    LogLine(LogType::Warning, "Same text");
    Log::Info("Same text");  // another call site, so another stack trace
    LogLine(LogType::Info, "Same text");
    test.RunFrames(1);
    const auto entries = overlay.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].counter, "2");
    EXPECT_NE(entries[0].text, entries[2].text);
}

TEST_F(LogConsoleTest, TheListKeepsTheNewestEntriesAndARepeatDoesNotMoveItsEntry) {
    console().maxElementCount = 3;
    for (const char* text : {"a", "b", "c", "a", "d"}) LogLine(LogType::Info, text);
    test.RunFrames(1);
    // "a" repeated while oldest, so it is still the first to go.
    EXPECT_EQ(overlay.Headlines(), (std::vector<std::string>{"[Log] b", "[Log] c", "[Log] d"}));

    LogLine(LogType::Info, "e");  // one in, one out
    test.RunFrames(1);
    EXPECT_EQ(overlay.Headlines(), (std::vector<std::string>{"[Log] c", "[Log] d", "[Log] e"}));

    console().OnTapClear();
    console().maxElementCount = 0;
    LogLine(LogType::Info, "f");
    test.RunFrames(1);
    EXPECT_TRUE(overlay.Headlines().empty());
}

TEST_F(LogConsoleTest, AFilterHidesItsEntriesAtOnceAndKeepsCounting) {
    LogLine(LogType::Warning, "Before");
    LogLine(LogType::Info, "Info stays");
    test.RunFrames(1);
    // A closed overlay lets touches through, so the filter can be tapped only after the overlay
    // has opened.
    overlay.TapOn(*overlay.canvas().showDebugButton);
    test.RunSeconds(0.5);

    debug::LogToggleController& warnings = overlay.filter(LogType::Warning);
    overlay.TapOn(warnings);
    EXPECT_FALSE(warnings.toggle->isOn());
    LogLine(LogType::Warning, "After");
    test.RunFrames(1);
    const auto entries = overlay.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_FALSE(entries[0].shown);
    EXPECT_TRUE(entries[1].shown);
    EXPECT_FALSE(entries[2].shown);  // made while its filter is off
    // The filter counts both warnings although neither is shown: hiding affects the entries, not
    // the count.
    EXPECT_EQ(FilterLabel(LogType::Warning), "Warn 2");

    // No further frame is run before the checks, so the tap itself must bring back both entries,
    // including the one made while the filter was off.
    overlay.TapOn(warnings);
    EXPECT_TRUE(overlay.Entries()[0].shown);
    EXPECT_TRUE(overlay.Entries()[2].shown);
}

TEST(LogConsoleFilters, ASeverityWithoutAFilterIsAlwaysShown) {
    testing_support::TestWorld test;
    std::optional<OverlayScene> overlay;
    {
        // The fixture is not used here because its constructor already runs a frame. The filter
        // has to be inactive before the first frame, when filters start listening.
        ConstructionScope scope;
        overlay.emplace(test);
        overlay->filter(LogType::Exception).gameObject().SetActive(false);
    }
    test.RunFrames(1);
    EXPECT_TRUE(overlay->console().IsTypeVisible(LogType::Exception));
    // The Info filter serves as the counterpart: switched off but active, it does hide its
    // message, so the exception is shown for want of a filter and not because filtering fails.
    overlay->filter(LogType::Info).toggle->SetIsOn(false);
    Log::Exception("Shown");
    Log::Info("Hidden");
    test.RunFrames(1);
    ASSERT_EQ(overlay->Entries().size(), 2u);
    EXPECT_TRUE(overlay->Entries()[0].shown);
    EXPECT_FALSE(overlay->Entries()[1].shown);
}

// Logs in its own per-frame step, which runs after the console's drain.
class UpdateLogger : public Component {
public:
    void Update() override { Log::Info("From an update " + std::to_string(++frames)); }
    int frames = 0;
};

TEST_F(LogConsoleTest, AMessageLoggedInAnUpdateShowsOnTheNextFrame) {
    GameObject::Create("Logger").AddComponent<UpdateLogger>();
    test.RunFrames(1);  // its first update, after this frame's drain
    EXPECT_EQ(test.log().CountContaining("From an update 1"), 1);
    EXPECT_EQ(overlay.Headlines(), std::vector<std::string>{});
    test.RunFrames(1);
    EXPECT_EQ(overlay.Headlines(), std::vector<std::string>{"[Log] From an update 1"});
}

TEST_F(LogConsoleTest, ClearEmptiesTheListResetsTheFiltersAndKeepsUndrainedMessages) {
    LogLines(LogType::Warning, "Old", 3);
    LogLine(LogType::Error, "Old error");
    test.RunFrames(1);
    overlay.TapOn(*overlay.canvas().showDebugButton);
    test.RunSeconds(0.5);

    const Vector2 clear = OverlayScene::CentreOf(*console().clearButton);
    test.Press(clear);
    LogLine(LogType::Info, "Captured before the clear");
    test.Release();  // the click clears before this frame's drain
    EXPECT_EQ(overlay.Headlines(), std::vector<std::string>{"[Log] Captured before the clear"});
    EXPECT_EQ(FilterLabel(LogType::Warning), "Warn 0");
    EXPECT_EQ(FilterLabel(LogType::Error), "Error 0");
    EXPECT_EQ(overlay.filter(LogType::Warning).countAtLastClear, 3);
    test.RunSeconds(0.2);
    EXPECT_EQ(overlay.root->GetComponentsInChildren<debug::LogElementController>(true).size(), 1u);
}

TEST_F(LogConsoleTest, TheDetailsViewShowsTheFullTextAndCopiesExactlyIt) {
    LogLine(LogType::Error, "Something broke");
    test.RunFrames(1);
    overlay.TapOn(*overlay.canvas().showDebugButton);
    test.RunSeconds(0.5);
    const std::string fullText = console().logStringElements[0]->fullLog;
    // The expected text stops before the line number, so moving the logging helper within the file
    // does not break the test.
    EXPECT_TRUE(
        fullText.starts_with("[Error] Something broke\n---------\ntests/game/debug/LogConsoleTest.cpp:"));

    overlay.TapOn(*console().logStringElements[0]);
    test.RunSeconds(0.5);
    debug::LogDetailsManager& details = overlay.details();
    EXPECT_EQ(details.logText->text, fullText);
    EXPECT_EQ(details.canvasVisibility->canvas->alpha, 1.0f);
    // Emptied first, so that text left from an earlier copy cannot satisfy the check.
    Clipboard::Set("");
    overlay.TapOn(*details.copyButton);
    EXPECT_EQ(Clipboard::Get(), fullText);

    overlay.TapOn(*details.exitButton);
    test.RunSeconds(0.5);
    EXPECT_EQ(details.canvasVisibility->canvas->alpha, 0.0f);
}

// An entry template that logs a new line each time an entry is made: printing never runs dry.
engine::Prefab ChattyEntry(int& made) {
    engine::Prefab entry = content::LogElementPrefab();
    return engine::Prefab(
        entry.name,
        [entry, &made](GameObject& root) {
            entry.build(root);
            // The number makes each message different. Equal ones would merge into an existing
            // entry, make no new one and end the chain.
            Log::Info("Entry " + std::to_string(++made) + " made");
        },
        entry.makeTransform);
}

TEST_F(LogConsoleTest, PrintingThatLogsIsDrainedInBoundedPassesAndNeverDeadlocks) {
    int made = 0;
    console().logElementTemplate = ChattyEntry(made);
    Log::Info("Start");
    test.RunFrames(1);
    // Each pass prints what the previous one logged, up to the bound; the rest waits.
    EXPECT_EQ(made, debug::LogDisplayManager::MAX_DRAIN_PASSES);
    // The entry made in the last allowed pass logged one more line, which stays in the queue and
    // starts the next frame's passes.
    EXPECT_EQ(console().QueuedCount(), 1u);
    test.RunFrames(1);
    EXPECT_EQ(made, 2 * debug::LogDisplayManager::MAX_DRAIN_PASSES);
}

}  // namespace
