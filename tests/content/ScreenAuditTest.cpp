// The screen audit: every screen the game's tests draw, checked in screen pixels for controls a
// finger can hit, texts an eye can read inside their panels, and lines that break only between
// words. The checker itself is tried first on a small scene with one fault of each kind.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/TurnUIManager.h"
#include "game/battle/popups/FailPopup.h"
#include "game/battle/popups/WinPopup.h"
#include "game/battle/round/SectionManager.h"
#include "game/home/leaderboard/LeaderboardManager.h"
#include "tests/content/battle/BattleFlowTest.h"
#include "tests/content/home/HomeSceneFixture.h"
#include "tests/support/ScreenAudit.h"
#include "tests/support/UiTestScene.h"

namespace {

std::string Lines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += "\n  " + line;
    return joined;
}

testing_support::ScreenAuditRules GameRules() {
    testing_support::ScreenAuditRules rules;
    // The areas' select button starts every turn: it is held to more.
    rules.minControlNamed["SelectButton"] = {160, 80};
    rules.exempt = {
        "DebugCanvas",        // the debug overlay of development builds
        "TestWidgetsCanvas",  // the battle's development buttons
    };
    return rules;
}

// Every finding of a walk, for one report at its end; what stays on screen from one screen to the
// next is told once, on the first.
class AuditLog {
public:
    explicit AuditLog(engine::World& world) : world_(world) {}
    void Check(const std::string& screen) {
        for (const std::string& finding : audit_.Check(world_, screen)) {
            if (seen_.insert(finding.substr(screen.size())).second) findings.push_back(finding);
        }
    }
    bool IsReady() const { return audit_.IsReady(); }
    std::vector<std::string> findings;
    void ExpectNone() const {
        EXPECT_TRUE(findings.empty()) << findings.size() << " findings:" << Lines(findings);
    }

private:
    engine::World& world_;
    std::set<std::string> seen_;
    testing_support::ScreenAudit audit_{GameRules()};
};

class ScreenAuditCheckerTest : public testing_support::UiTestScene {
protected:
    engine::Button& MakeButton(const std::string& name, engine::Transform& parent, engine::Vector2 centre,
                               engine::Vector2 size) {
        engine::GameObject& object = MakeImage(name, parent, centre, size);
        auto& button = object.AddComponent<engine::Button>();
        button.targetGraphic = engine::Ref<engine::Graphic>(object.GetComponent<engine::Image>());
        return button;
    }
    engine::Text& MakeText(const std::string& name, engine::Transform& parent, engine::Vector2 centre,
                           engine::Vector2 size, const std::string& text, float fontSize) {
        engine::GameObject& object = MakeElement(name, parent, centre, size);
        auto& label = object.AddComponent<engine::Text>();
        label.text = text;
        label.fontSize = fontSize;
        label.raycastTarget = false;
        return label;
    }
    std::vector<std::string> Audit() {
        test.RunFrames(1);
        testing_support::ScreenAudit audit(GameRules());
        EXPECT_TRUE(audit.IsReady());
        return audit.Check(test.world(), "fixture");
    }
};

TEST_F(ScreenAuditCheckerTest, FindsSmallControlsSmallTextsAndTextsOutOfTheirPanels) {
    engine::Transform& canvas = MakeCanvas("Canvas").transform();
    MakeButton("SelectButton", canvas, {300, 300}, {112, 42});
    MakeButton("Fine", canvas, {300, 600}, {160, 80});
    MakeButton("Disabled", canvas, {300, 900}, {20, 20}).interactable = false;
    MakeButton("Plain", canvas, {700, 900}, {130, 70});  // big enough for a control, not for a select button
    engine::Transform& panel = MakeImage("Panel", canvas, {540, 1400}, {300, 100}).transform();
    // Panel-relative: the panel's bottom-left is the origin of its children.
    MakeText("Hint", panel, {150, 50}, {300, 100}, "Drag to place", 18);
    MakeText("Title", panel, {150, 50}, {300, 100}, "Fits", 40);
    engine::Text& wide = MakeText("Wide", panel, {150, 50}, {300, 100}, "Far too wide for the panel", 40);
    wide.wrapping = false;
    MakeText("Hidden", panel, {150, 50}, {300, 100}, "Faded out", 10).color.a = 0.0f;
    // A name an opaque lock drawn over it hides is not one to read.
    engine::Transform& card = MakeImage("Card", canvas, {540, 1000}, {300, 100}).transform();
    MakeText("Name", card, {150, 50}, {300, 100}, "Hidden name", 10);
    MakeImage("Lock", card, {150, 50}, {300, 100});
    engine::Transform& debug = MakeCanvas("DebugCanvas").transform();
    MakeButton("Tiny", debug, {900, 100}, {10, 10});

    const std::vector<std::string> found = Audit();
    const std::vector<std::string> expected = {
        "fixture: text Canvas/Panel/Hint \"Drag to place\" is 18.0 px high, under 36.0",
        "fixture: text Canvas/Panel/Wide \"Far too wide for the panel\" runs out of its panel",
        "fixture: control Canvas/SelectButton is 112.0x42.0 px, under 160.0x80.0",
    };
    ASSERT_EQ(found.size(), expected.size()) << Lines(found);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(found[i].rfind(expected[i], 0), 0u) << found[i];
    }
}

// --- The battle's screens --------------------------------------------------------------------

class BattleScreenAuditTest : public battle_test::BattleFlowTest {
protected:
    AuditLog log{test.world()};
};

TEST_F(BattleScreenAuditTest, TheOpeningTheDealAndPlacingReadAndTakeFingers) {
    ASSERT_TRUE(log.IsReady());
    test.RunSeconds(1.0);
    log.Check("side choice");
    ChooseSide(game::CharType::Cops);
    test.RunSeconds(1.45);
    log.Check("VS");
    test.RunSeconds(5.0);
    log.Check("VS reveal");
    ASSERT_TRUE(test.RunUntil([] { return Selection().isActive; }));
    ASSERT_TRUE(WaitForTappableCards());
    test.RunSeconds(0.5);
    log.Check("deal");
    TapCard(1);
    test.RunSeconds(0.6);
    log.Check("placing");
    log.ExpectNone();
}

// Played from either side, with every opposing squad resting as after its shot: the rests
// must read clear of the HUD in the field view and in the aim at the nearest.
TEST_F(BattleScreenAuditTest, APlayerTurnAimingAndTheRoundResultReadAndTakeFingers) {
    ASSERT_TRUE(log.IsReady());
    ForEitherSide([&](game::CharType side, const std::string& name) {
        StartTurnWithTheOppositionResting(side);
        WaitForView();
        test.RunSeconds(0.3);
        ASSERT_FLOAT_EQ(game::TurnUIManager::instance->playerRect->localScale().x, 1.0f);  // open
        log.Check(name + "player turn banner");
        test.RunSeconds(2.2);  // the turn's banner has closed
        log.Check(name + "player turn");
        TapSelect(*playerAreas[0]);
        test.Press(PULL_START);
        HoldPullTowardOpposing(0);
        log.Check(name + "aiming at a rest");
        test.Release();
        game::SectionManager::instance->ShowPanel(true);
        test.RunSeconds(1.0);
        log.Check(name + "round result");
    });
    log.ExpectNone();
}

TEST_F(BattleScreenAuditTest, TheLevelsEndPopupsReadAndTakeFingers) {
    ASSERT_TRUE(log.IsReady());
    HideOpeningScreens();
    test.RunFrames(3);
    game::WinPopup::instance->Show();
    test.RunSeconds(1.0);
    log.Check("win popup");
    SetUp();
    HideOpeningScreens();
    test.RunFrames(3);
    game::FailPopup::instance->Show();
    test.RunSeconds(1.0);
    log.Check("fail popup");
    log.ExpectNone();
}

// --- The home scene's panels and popups -------------------------------------------------------

class HomeScreenAuditTest : public home_test::HomeSceneFixture {
protected:
    AuditLog log{test.world()};
};

TEST_F(HomeScreenAuditTest, EveryPanelAndPopupReadsAndTakesFingers) {
    ASSERT_TRUE(log.IsReady());
    game::LeaderboardManager::AddPoints(700);  // enough to climb, and to unlock two more troops
    OpenHome();
    log.Check("home play");

    Tap("TroopMenuButton");
    log.Check("home troops");
    Tap("Card_Sniper");
    log.Check("troop upgrade popup");
    TapIn("TroopUpgradePopup", "Close");
    Tap("Card_Tank");
    log.Check("troop locked popup");
    TapIn("TroopUpgradePopup", "Close");
    TapIn("Slot1", "TroopDeckCard(Clone)");
    TapIn("Slot1", "Remove", 1.0f);
    Tap("Slot1");
    log.Check("troop assign popup");
    TapIn("TroopAssignPopup", "Close");

    Tap("LeaderboardMenuButton", 6.0f);
    log.Check("new rank popup");
    TapIn("NewRankingPopup", "OkButton");
    log.Check("home leaderboard");
    for (int i = 0; i < 4; ++i) test.Drag({540, 1500}, {540, 700}, 6);  // up to the first ranks
    test.RunSeconds(1.5);
    log.Check("home leaderboard top");

    Tap("ProfileButton");
    log.Check("profile popup");
    TapIn("UserInfoPopup", "ChangeNameButton");
    log.Check("name popup");
    TapIn("NameChangePopup", "Close");
    TapIn("UserInfoPopup", "Close");

    Tap("SettingsButton");
    log.Check("settings popup");
    TapIn("SettingsPopup", "Close");

    Tap("PlayMenuButton");
    Tap("PlayButton");  // two troops in the deck: the toast asks for a third
    log.Check("toast popup");
    log.ExpectNone();
}

}  // namespace
