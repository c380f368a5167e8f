// Pictures of every home panel and popup, drawn offscreen into the build folder
// (screenshots/home/*.png) for a person to look at, and checked for content here: each panel
// shows more than a background, and each popup's panel is drawn in front.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/sdl/OffscreenRenderer.h"
#include "engine/ui/InputField.h"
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

    // Share of the pixels inside the popup's panel that show the panel's own colour.
    double PanelShare(const engine::FramePixels& frame, const std::string& popup, engine::Color32 colour) {
        engine::GameObject* panel = testing_support::FindChildNamed(Object(popup), "Panel");
        if (!panel) return 0.0;
        const engine::Rect area = static_cast<engine::RectTransform&>(panel->transform()).GetScreenRect();
        const int total = int(area.width / 5) * int(area.height / 5);
        return total > 0 ? double(sdl_test::CountNear(frame, area, colour, 6)) / (25.0 * total) : 0.0;
    }

    void ShootPopup(const std::string& name, const std::string& popup, engine::Color32 panel = CREAM) {
        const engine::FramePixels frame = Shoot(name);
        EXPECT_GT(PanelShare(frame, popup, panel), 0.25) << popup << " is not drawn in front in " << name;
    }

    static constexpr engine::Color32 CREAM{255, 248, 236, 255};

    fs::path folder_;
    engine::OffscreenRenderer renderer_{{1080, 1920}};
};

TEST_F(HomeScreenshotsTest, EveryPanelAndPopupIsDrawn) {
    game::LeaderboardManager::AddPoints(700);  // enough to climb, and to unlock two more troops
    OpenHome();
    Shoot("home_play");

    Tap("TroopMenuButton");
    Shoot("home_troops");
    Tap("Card_Sniper");
    ShootPopup("popup_troop_upgrade", "TroopUpgradePopup");
    TapIn("TroopUpgradePopup", "Close");
    Tap("Card_Tank");
    ShootPopup("popup_troop_locked", "TroopUpgradePopup");
    TapIn("TroopUpgradePopup", "Close");

    TapIn("Slot1", "TroopDeckCard(Clone)");
    TapIn("Slot1", "Remove", 1.0f);
    Tap("Slot1");
    ShootPopup("popup_troop_assign", "TroopAssignPopup");
    TapIn("TroopAssignPopup", "Close");

    // Just after the climb's sort, while the player's row is at twice its size.
    const float climbSorted =
        game::LeaderboardManager::CLIMB_START_SECONDS + game::LeaderboardManager::CLIMB_SORT_SECONDS + 0.05f;
    Tap("LeaderboardMenuButton", climbSorted);
    Shoot("home_leaderboard_climb");
    test.RunSeconds(6.0f - climbSorted);
    ShootPopup("popup_new_rank", "NewRankingPopup");
    TapIn("NewRankingPopup", "OkButton");
    Shoot("home_leaderboard");
    for (int i = 0; i < 4; ++i) test.Drag({540, 1500}, {540, 700}, 6);  // up to the first ranks
    test.RunSeconds(1.5);
    Shoot("home_leaderboard_top");

    Tap("ProfileButton");
    ShootPopup("popup_profile", "UserInfoPopup");
    TapIn("UserInfoPopup", "ChangeNameButton");
    ShootPopup("popup_name", "NameChangePopup");
    TapIn("NameChangePopup", "NameField", 0.0f);
    ASSERT_NE(engine::InputField::focused(), nullptr);
    for (int i = 0; i < 6; ++i) engine::InputField::focused()->ReceiveBackspace();
    engine::InputField::focused()->ReceiveTextInput("Zoe\xCC\x88 <b>");
    ShootPopup("popup_name_typed", "NameChangePopup");
    TapIn("NameChangePopup", "Close");
    TapIn("UserInfoPopup", "Close");

    Tap("SettingsButton");
    ShootPopup("popup_settings", "SettingsPopup");
    Tap("SoundToggle");
    ShootPopup("popup_settings_sound_off", "SettingsPopup");
    TapIn("SettingsPopup", "Close");

    Tap("PlayMenuButton");
    Tap("PlayButton");  // two troops in the deck: the toast asks for a third
    ShootPopup("popup_toast", "ToastMessagePopup", {43, 50, 69, 255});
}

TEST_F(HomeScreenshotsTest, NothingOfALockedCardShowsThroughItsLock) {
    OpenHome();
    Tap("TroopMenuButton");
    engine::GameObject& card = Object("Card_Tank");
    engine::GameObject* lock = testing_support::FindChildNamed(card, "Lock");
    ASSERT_TRUE(lock && lock->activeInHierarchy());
    const engine::Rect area = static_cast<engine::RectTransform&>(lock->transform()).GetScreenRect();
    const engine::FramePixels locked = renderer_.Render(test.world());

    // The same frame without the card's pictures and names beneath the lock.
    for (const char* part : {"CopIcon", "ProIcon", "CopName", "ProName"})
        testing_support::FindChildNamed(card, part)->SetActive(false);
    const engine::FramePixels bare = renderer_.Render(test.world());
    int differing = 0;
    for (int y = int(area.YMin()); y < int(area.YMax()); ++y) {
        for (int x = int(area.XMin()); x < int(area.XMax()); ++x)
            differing += !sdl_test::Near(locked.At(x, y), bare.At(x, y), 0);
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace home_test
