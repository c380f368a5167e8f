/*
 * Puts the debug console under load from several threads and compares its counts with the messages
 * the log captured. The workers write a fixed number of lines while the main thread alone runs
 * frames, clears the console and reads the filters. The test's own shared state is one atomic
 * counter, which tells the main loop when the writing is over.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game/debug/OverlayScene.h"

using namespace engine;
using debug_test::OverlayScene;

namespace {

constexpr int WORKERS = 8;
constexpr int LINES_PER_WORKER = 10000;
constexpr int DISTINCT_TEXTS = 10;  // per severity, so most lines merge into existing entries
constexpr int FRAMES_BETWEEN_CLEARS = 5;
constexpr std::array<LogType, 4> SEVERITIES{LogType::Info, LogType::Warning, LogType::Error,
                                            LogType::Exception};

void Work(int worker, std::atomic<int>& running) {
    for (int line = 0; line < LINES_PER_WORKER; ++line) {
        // Severity and text both follow from the line number and repeat together every 20 lines.
        // Each worker writes 2500 lines of each severity.
        const LogType type = SEVERITIES[size_t(line) % SEVERITIES.size()];
        Log::Write(type, "worker line " + std::to_string(line % DISTINCT_TEXTS),
                   std::source_location::current());
    }
    (void)worker;
    // Comes after the last write, so a count of 0 means that all lines have been handed to the
    // log.
    running.fetch_sub(1);
}

// Eight threads log while the main thread drains and clears the console: every message is
// counted once by its severity's filter, across the clears.
TEST(LogConsoleThreadTest, FilterCountsAcrossClearsAddUpToEveryLineLoggedOnAnyThread) {
    testing_support::TestWorld test;
    OverlayScene overlay(test);
    test.RunFrames(1);  // the filters start listening on their first frame
    Log::SetStderrEnabled(false);
    test.log().Clear();

    std::map<LogType, long> countedAtClears;
    std::atomic<int> running{WORKERS};
    std::vector<std::thread> workers;
    for (int worker = 0; worker < WORKERS; ++worker) workers.emplace_back(Work, worker, std::ref(running));
    for (int frame = 1; running.load() > 0; ++frame) {
        test.RunFrames(1);
        if (frame % FRAMES_BETWEEN_CLEARS != 0) continue;
        overlay.console().OnTapClear();
        // Saved right after the clear, because the next clear replaces the value.
        for (LogType type : SEVERITIES) countedAtClears[type] += overlay.filter(type).countAtLastClear;
    }
    for (std::thread& worker : workers) worker.join();
    // The loop can end with lines still in the queue, so the rest is drained once no thread can
    // add more.
    test.RunFrames(2);
    Log::SetStderrEnabled(true);

    EXPECT_EQ(overlay.console().QueuedCount(), 0u);
    for (LogType type : SEVERITIES) {
        SCOPED_TRACE(LogTypeName(type));
        const long logged = long(test.log().Messages(type).size());
        // 8 x 10000 / 4 = 20000 lines of each severity. This is a lower bound, so that matching
        // totals cannot come from lines that were never captured.
        EXPECT_GE(logged, long(WORKERS) * LINES_PER_WORKER / long(SEVERITIES.size()));
        EXPECT_EQ(countedAtClears[type] + overlay.filter(type).stackCount.load(), logged);
    }
}

}  // namespace
