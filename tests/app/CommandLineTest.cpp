#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace app {
namespace {

bool Parse(std::vector<const char*> arguments, AppOptions& options, std::string& error) {
    arguments.insert(arguments.begin(), "volley");
    return ParseCommandLine(int(arguments.size()), arguments.data(), options, error);
}

TEST(CommandLineTest, NoArgumentsGiveTheDefaults) {
    AppOptions options;
    options.headless = true;  // overwritten
    std::string error = "stale";
    ASSERT_TRUE(Parse({}, options, error));
    EXPECT_EQ(error, "");
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.frames);
    EXPECT_FALSE(options.seconds);
    EXPECT_DOUBLE_EQ(options.dt, 1.0 / 60);
    EXPECT_FALSE(options.seed);
    EXPECT_FALSE(options.dev);
    EXPECT_EQ(options.width, 1080);
    EXPECT_EQ(options.height, 1920);
    EXPECT_FALSE(options.help);
}

TEST(CommandLineTest, GoodCommandLines) {
    struct Case {
        std::vector<const char*> arguments;
        std::function<bool(const AppOptions&)> check;
    };
    const Case cases[] = {
        {{"--headless", "--frames", "600"}, [](auto& o) { return o.headless && o.frames == 600; }},
        {{"--frames=5"}, [](auto& o) { return o.frames == 5; }},
        {{"--seconds", "2.5"}, [](auto& o) { return o.seconds == 2.5; }},
        {{"--dt", "0.02"}, [](auto& o) { return o.dt == 0.02; }},
        {{"--data-dir", "/tmp/volley data"}, [](auto& o) { return o.dataDir == "/tmp/volley data"; }},
        {{"--seed", "0"}, [](auto& o) { return o.seed == 0u; }},
        {{"--seed", "4294967295"}, [](auto& o) { return o.seed == 4294967295u; }},
        {{"--dev"}, [](auto& o) { return o.dev == true; }},
        {{"--no-dev"}, [](auto& o) { return o.dev == false; }},
        {{"--dev", "--no-dev"}, [](auto& o) { return o.dev == false; }},  // the last one wins
        {{"--scene", "TestScene"}, [](auto& o) { return o.scene == "TestScene"; }},
        {{"--autoplay"}, [](auto& o) { return o.autoplay; }},
        {{"--screenshot", "out/last.PNG"}, [](auto& o) { return o.screenshot == "out/last.PNG"; }},
        {{"--size", "720x1280"}, [](auto& o) { return o.width == 720 && o.height == 1280; }},
        {{"--size=1X2"}, [](auto& o) { return o.width == 1 && o.height == 2; }},
        {{"--help"}, [](auto& o) { return o.help; }},
        {{"--headless", "--autoplay", "--seed", "7", "--data-dir", "d", "--frames", "3", "--dt", "0.1"},
         [](auto& o) {
             return o.headless && o.autoplay && o.seed == 7u && o.dataDir == "d" && o.frames == 3 &&
                    o.dt == 0.1;
         }},
    };
    for (const Case& c : cases) {
        AppOptions options;
        std::string error;
        std::string line;
        for (const char* a : c.arguments) line += std::string(a) + " ";
        ASSERT_TRUE(Parse(c.arguments, options, error)) << line << ": " << error;
        EXPECT_TRUE(c.check(options)) << line;
    }
}

TEST(CommandLineTest, BadCommandLinesNameTheFlag) {
    struct Case {
        std::vector<const char*> arguments;
        const char* mentioned;
    };
    const Case cases[] = {
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "2.5"}, "--frames"},
        {{"--frames", "99999999999"}, "--frames"},
        {{"--frames", "--headless"}, "--frames"},
        {{"--frames="}, "--frames"},
        {{"--seconds", "0"}, "--seconds"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seconds", "1s"}, "--seconds"},
        {{"--dt", "0"}, "--dt"},
        {{"--dt", "-0.5"}, "--dt"},
        {{"--dt", "inf"}, "--dt"},
        {{"--dt"}, "--dt"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--seed", "abc"}, "--seed"},
        {{"--size", "1080"}, "--size"},
        {{"--size", "1080x"}, "--size"},
        {{"--size", "x1920"}, "--size"},
        {{"--size", "0x1920"}, "--size"},
        {{"--size", "1080x1920x3"}, "--size"},
        {{"--size", "-5x10"}, "--size"},
        {{"--data-dir"}, "--data-dir"},
        {{"--scene"}, "--scene"},
        {{"--screenshot", "shot.jpg"}, "--screenshot"},
        {{"--screenshot"}, "--screenshot"},
        {{"--headless=yes"}, "--headless"},
        {{"--fast"}, "--fast"},
        {{"--frames", "3", "--seconds", "2"}, "--seconds"},
        {{"stray"}, "stray"},
    };
    for (const Case& c : cases) {
        AppOptions options;
        options.scene = "untouched";
        std::string error;
        std::string line;
        for (const char* a : c.arguments) line += std::string(a) + " ";
        EXPECT_FALSE(Parse(c.arguments, options, error)) << line;
        EXPECT_NE(error.find(c.mentioned), std::string::npos) << line << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(options.scene, "untouched") << line << ": options change only on success";
    }
}

TEST(CommandLineTest, UsageListsEveryFlag) {
    const std::string usage = UsageText();
    for (const char* flag : {"--headless", "--frames", "--seconds", "--dt", "--data-dir", "--seed", "--dev",
                             "--no-dev", "--scene", "--autoplay", "--screenshot", "--size", "--help"}) {
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }
}

}  // namespace
}  // namespace app
