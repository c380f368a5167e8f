/*
 * Checks which folder is chosen for persistent data and for assets, and how paths are joined. The
 * choice depends on an override held by Paths and on environment variables, so each case sets all
 * of them before asking. Asking for the persistent folder also creates it.
 */
#include "engine/io/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "tests/support/EnvironmentGuard.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class PathsTest : public ::testing::Test {
protected:
    // The override is static and would otherwise send later tests to this test's folder.
    void TearDown() override { Paths::SetPersistentDataOverride(""); }
    testing_support::TempFolder folder_;
    testing_support::EnvironmentGuard environment_;
};

TEST_F(PathsTest, PersistentDataPicksTheFirstSourceThatIsSet) {
    struct Case {
        const char* what;
        std::string overrideFolder;
        std::optional<std::string> dataDir, xdg, home;
        std::string expected;
    };
    const std::string root = folder_.Path();
    // Each case takes away the source that won before. The override and VOLLEY_DATA_DIR are used
    // as they stand, while XDG_DATA_HOME gets "/volley" added and HOME gets
    // "/.local/share/volley".
    const Case cases[] = {
        {"override wins", root + "/cli", root + "/env", root + "/xdg", root + "/home", root + "/cli"},
        {"then VOLLEY_DATA_DIR", "", root + "/env", root + "/xdg", root + "/home", root + "/env"},
        {"then XDG_DATA_HOME", "", std::nullopt, root + "/xdg", root + "/home", root + "/xdg/volley"},
        {"empty counts as unset", "", "", "", root + "/home", root + "/home/.local/share/volley"},
        {"then HOME", "", std::nullopt, std::nullopt, root + "/home", root + "/home/.local/share/volley"},
    };
    for (const Case& c : cases) {
        Paths::SetPersistentDataOverride(c.overrideFolder);
        // An empty optional means the variable is not set at all, as distinct from set to empty
        // text.
        environment_.Set("VOLLEY_DATA_DIR", c.dataDir);
        environment_.Set("XDG_DATA_HOME", c.xdg);
        environment_.Set("HOME", c.home);
        EXPECT_EQ(Paths::PersistentData(), c.expected) << c.what;
        // Nested folders are created as well, since nothing made ".local/share" beforehand.
        EXPECT_TRUE(std::filesystem::is_directory(c.expected)) << c.what << ": folder is created";
    }
}

TEST_F(PathsTest, AssetsFolderFollowsTheEnvironment) {
    environment_.Set("VOLLEY_ASSETS_DIR", folder_.Path());
    EXPECT_EQ(Paths::AssetsFolder(), folder_.Path());
    environment_.Set("VOLLEY_ASSETS_DIR", std::nullopt);
    EXPECT_EQ(Paths::AssetsFolder(), std::string(VOLLEY_SOURCE_DIR) + "/assets");
}

TEST(PathsCombineTest, JoinsWithOneSeparator) {
    EXPECT_EQ(Paths::Combine("/data", "prefs.json"), "/data/prefs.json");
    EXPECT_EQ(Paths::Combine("/data/", "prefs.json"), "/data/prefs.json");
    EXPECT_EQ(Paths::Combine("", "prefs.json"), "prefs.json");
    // An absolute second path replaces the first instead of being appended.
    EXPECT_EQ(Paths::Combine("/data", "/elsewhere/x"), "/elsewhere/x");
}

}  // namespace
}  // namespace engine
