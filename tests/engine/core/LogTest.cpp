/*
 * Checks that a logged message reaches stderr, an optional file and the MessageReceived event. The
 * fixture's listener stores what each event delivers together with the thread that delivered it,
 * and the tests compare that record, captured stderr or the file's text with what was logged.
 * Log's settings and listeners are shared by the whole process, so what a test changes must be put
 * back before the next one runs.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

struct Received {
    std::string message, trace;
    LogType type;
    std::thread::id thread;
};

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        token_ = Log::MessageReceived().AddListener(
            [this](const std::string& message, const std::string& trace, LogType type) {
                received_.push_back({message, trace, type, std::this_thread::get_id()});
            });
    }
    // The listener captures this, so it must be removed before the fixture is destroyed.
    void TearDown() override {
        Log::MessageReceived().RemoveListener(token_);
        Log::SetFile("");
        Log::SetStderrEnabled(true);
    }
    // Filled on whichever thread logs; the threaded test reads it after joining its threads.
    std::vector<Received> received_;
    EventToken token_;
};

TEST_F(LogTest, StderrAndFileGetOneTaggedLinePerMessage) {
    testing_support::TempFolder folder;
    const std::string path = folder.Child("log.txt");
    Log::SetFile(path);
    ::testing::internal::CaptureStderr();
    Log::Info("hello");
    Log::Warning("careful");
    Log::Error("broken");
    Log::Exception("boom");
    std::string printed = ::testing::internal::GetCapturedStderr();
    Log::SetFile("");

    // One string serves both outputs, so stderr and file must agree to the byte, tags and newlines
    // included.
    const std::string expected = "[Info] hello\n[Warning] careful\n[Error] broken\n[Exception] boom\n";
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(testing_support::ReadBytes(path), expected);
}

TEST_F(LogTest, StderrCanBeSilencedWhileTheEventStillFires) {
    Log::SetStderrEnabled(false);
    ::testing::internal::CaptureStderr();
    Log::Info("quiet");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(received_.size(), 1u);
    EXPECT_EQ(received_[0].message, "quiet");
}

TEST_F(LogTest, EventCarriesMessageCallSiteAndType) {
    Log::SetStderrEnabled(false);
    // The logging call must stay directly below this statement, since the trace is expected to
    // name the call's own line.
    const int line = __LINE__ + 1;
    Log::Warning("with trace");
    ASSERT_EQ(received_.size(), 1u);
    EXPECT_EQ(received_[0].message, "with trace");
    EXPECT_EQ(received_[0].type, LogType::Warning);
    EXPECT_EQ(received_[0].trace, "tests/engine/core/LogTest.cpp:" + std::to_string(line));
}

TEST_F(LogTest, HandlerThatLogsDoesNotDeadlock) {
    Log::SetStderrEnabled(false);
    EventToken echo =
        Log::MessageReceived().AddListener([](const std::string& message, const std::string&, LogType) {
            // Reacts to outer alone, otherwise inner would set off further messages.
            if (message == "outer") Log::Info("inner");
        });
    Log::Info("outer");
    Log::MessageReceived().RemoveListener(echo);
    ASSERT_EQ(received_.size(), 2u);
    // The fixture's listener was added first, so it sees outer before echo logs inner from within
    // the same raise.
    EXPECT_EQ(received_[0].message, "outer");
    EXPECT_EQ(received_[1].message, "inner");
}

TEST_F(LogTest, HandlerThatAlwaysLogsStopsRecursing) {
    Log::SetStderrEnabled(false);
    EventToken echo = Log::MessageReceived().AddListener(
        [](const std::string&, const std::string&, LogType) { Log::Info("again"); });
    Log::Info("start");
    Log::MessageReceived().RemoveListener(echo);
    // At least one nested message must arrive, but the nesting has to stop by itself; the bound of
    // 100 leaves the exact depth open.
    EXPECT_GT(received_.size(), 1u);
    EXPECT_LT(received_.size(), 100u);
}

TEST_F(LogTest, LoggingFromManyThreadsRaisesOnEachLoggingThreadAndKeepsLinesWhole) {
    Log::SetStderrEnabled(false);
    testing_support::TempFolder folder;
    const std::string path = folder.Child("log.txt");
    Log::SetFile(path);
    constexpr int THREADS = 4, MESSAGES = 200;
    std::vector<std::thread> threads;
    // Sized up front so that each thread writes its own slot and the vector isn't reallocated
    // while they run.
    std::vector<std::thread::id> ids(THREADS);
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([t, &ids] {
            ids[t] = std::this_thread::get_id();
            for (int i = 0; i < MESSAGES; ++i)
                Log::Info("thread " + std::to_string(t) + " message " + std::to_string(i));
        });
    }
    for (auto& thread : threads) thread.join();
    Log::SetFile("");

    ASSERT_EQ(received_.size(), size_t(THREADS * MESSAGES));
    for (const Received& r : received_) {
        // The word thread and its space take 7 characters, so index 7 holds the thread number.
        // This works for one digit, so THREADS must not exceed 10.
        int t = r.message[7] - '0';
        EXPECT_EQ(r.thread, ids[t]) << r.message;
    }
    std::istringstream lines(testing_support::ReadBytes(path));
    int count = 0;
    // Two messages mixed into one line would break the prefix or the total of 4 * 200 = 800.
    for (std::string line; std::getline(lines, line); ++count) {
        EXPECT_TRUE(line.starts_with("[Info] thread ")) << line;
    }
    EXPECT_EQ(count, THREADS * MESSAGES);
}

TEST(LogTypeNameTest, NamesEverySeverity) {
    EXPECT_STREQ(LogTypeName(LogType::Info), "Info");
    EXPECT_STREQ(LogTypeName(LogType::Warning), "Warning");
    EXPECT_STREQ(LogTypeName(LogType::Error), "Error");
    EXPECT_STREQ(LogTypeName(LogType::Exception), "Exception");
}

}  // namespace
}  // namespace engine
