/*
 * Checks the two loggers against the world's captured log: the named one writes one prefixed line
 * per call at the matching severity, and the plain one writes nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/framework/core/Logger.h"
#include "game/framework/core/NamedLogger.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

TEST(NamedLoggerTest, WritesNameBarMessageAtEachSeverity) {
    testing_support::TestWorld world;
    NamedLogger logger("GameEvents");

    logger.Log("level_started:1");
    logger.LogWarning("careful");
    logger.LogError("broken");

    const auto& lines = world.log().Lines();
    // The exact count also rules out extra lines, and it guards the indexing below.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].message, "GameEvents | level_started:1");
    EXPECT_EQ(lines[0].type, engine::LogType::Info);
    EXPECT_EQ(lines[1].message, "GameEvents | careful");
    EXPECT_EQ(lines[1].type, engine::LogType::Warning);
    EXPECT_EQ(lines[2].message, "GameEvents | broken");
    EXPECT_EQ(lines[2].type, engine::LogType::Error);
}

TEST(LoggerTest, WritesNothingAtAnyLevel) {
    testing_support::TestWorld world;
    engine::GameObject& context = engine::GameObject::Create("Context");

    Logger::Log("plain");
    // The calls vary the message type, the level and the optional context object, so that each
    // form is shown to stay silent, errors included.
    Logger::Log(42, Logger::LogLevel::Info);
    Logger::Log(std::string("warn"), Logger::LogLevel::Warning);
    Logger::Log("error", Logger::LogLevel::Error, &context);

    EXPECT_TRUE(world.log().Lines().empty());
}

}  // namespace
}  // namespace game
