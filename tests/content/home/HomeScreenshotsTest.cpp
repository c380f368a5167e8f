// Pictures of every home panel and popup, drawn offscreen into the build folder
// (screenshots/home/*.png) for a person to look at, and checked for content here: each panel
// shows more than a background, and each popup changes what its panel's area shows.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/sdl/OffscreenRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/home/leaderboard/LeaderboardManager.h"
#include "tests/content/home/HomeSceneFixture.h"
#include "tests/engine/platform/sdl/PixelChecks.h"

namespace home_test {
namespace {

namespace fs = std::filesystem;

constexpr size_t MIN_COLOURS = 40;

class HomeScreenshotsTest : public HomeSceneFixture {
protected:
    void SetUp() override {
        std::error_code error;
        folder_ =
            fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "screenshots" / "home";
        fs::create_directories(folder_, error);
        ASSERT_FALSE(error) << error.message();
        ASSERT_TRUE(renderer_.IsReady());
    }

    engine::FramePixels Shoot(const std::string& name) {
        const std::string path = (folder_ / (name + ".png")).string();
        EXPECT_TRUE(renderer_.RenderToPng(test.world(), path)) << path;
        engine::FramePixels frame = renderer_.Render(test.world());
        EXPECT_GE(sdl_test::DistinctColors(frame), MIN_COLOURS) << name << " looks empty";
        return frame;
    }

    // Share of the pixels inside the popup's panel that differ from `before`.
    double ChangedShare(const engine::FramePixels& before, const engine::FramePixels& after,
                        const std::string& popup) {
        engine::GameObject* panel = testing_support::FindChildNamed(Object(popup), "Panel");
        if (!panel) return 0.0;
        const engine::Rect area = static_cast<engine::RectTransform&>(panel->transform()).GetScreenRect();
        int changed = 0, total = 0;
        for (int y = int(area.YMin()); y < int(area.YMax()); y += 5) {
            for (int x = int(area.XMin()); x < int(area.XMax()); x += 5) {
                ++total;
                changed += !sdl_test::Near(before.At(x, y), after.At(x, y), 20);
            }
        }
        return total ? double(changed) / total : 0.0;
    }

    void ShootPopup(const std::string& name, const std::string& popup, const engine::FramePixels& before) {
        const engine::FramePixels after = Shoot(name);
        EXPECT_GT(ChangedShare(before, after, popup), 0.5) << popup << " is not drawn in " << name;
    }

    fs::path folder_;
    engine::OffscreenRenderer renderer_{{1080, 1920}};
};

TEST_F(HomeScreenshotsTest, EveryPanelAndPopupIsDrawn) {
    game::LeaderboardManager::AddPoints(700);  // enough to climb, and to unlock two more troops
    OpenHome();
    const engine::FramePixels play = Shoot("home_play");

    Tap("TroopMenuButton");
    const engine::FramePixels troops = Shoot("home_troops");
    Tap("Card_Sniper");
    ShootPopup("popup_troop_upgrade", "TroopUpgradePopup", troops);
    TapIn("TroopUpgradePopup", "Close");
    Tap("Card_Tank");
    ShootPopup("popup_troop_locked", "TroopUpgradePopup", troops);
    TapIn("TroopUpgradePopup", "Close");

    TapIn("Slot1", "TroopDeckCard(Clone)");
    TapIn("Slot1", "Remove", 1.0f);
    Tap("Slot1");
    ShootPopup("popup_troop_assign", "TroopAssignPopup", troops);
    TapIn("TroopAssignPopup", "Close");

    Tap("LeaderboardMenuButton", 6.0f);
    ShootPopup("popup_new_rank", "NewRankingPopup", troops);
    TapIn("NewRankingPopup", "OkButton");
    const engine::FramePixels board = Shoot("home_leaderboard");

    Tap("ProfileButton");
    ShootPopup("popup_profile", "UserInfoPopup", board);
    TapIn("UserInfoPopup", "ChangeNameButton");
    ShootPopup("popup_name", "NameChangePopup", board);
    TapIn("NameChangePopup", "Close");
    TapIn("UserInfoPopup", "Close");

    Tap("SettingsButton");
    ShootPopup("popup_settings", "SettingsPopup", board);
    TapIn("SettingsPopup", "Close");

    Tap("PlayMenuButton");
    Tap("PlayButton");  // two troops in the deck: the toast asks for a third
    ShootPopup("popup_toast", "ToastMessagePopup", play);
}

}  // namespace
}  // namespace home_test
