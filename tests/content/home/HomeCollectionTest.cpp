// The troop panel of the real home scene: upgrades with and without the gold, badges, locks, and
// the battle deck's assign and remove with the deck file after each step.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/home/collection/TroopAssignPopup.h"
#include "tests/content/home/HomeSceneFixture.h"
#include "tests/support/Matchers.h"

namespace home_test {
namespace {

// Drives the troop panel by taps and checks the result in the labels, the deck slots and the exact
// bytes of the save files. The fixture starts with fresh stores, so a test that needs other gold,
// points or deck plants its file before OpenTroops loads the scene. The deck file holds troops as
// numbers: 0 Rookie, 1 Sniper, 2 Grenadier, 3 Gunner. Taps with a settle time of zero are for
// checks that must see the moment right after the click.
class HomeCollectionTest : public HomeSceneFixture {
protected:
    void OpenTroops() {
        OpenHome();
        Tap("TroopMenuButton");
    }
    std::string PopupText(const std::string& plate) {
        return TextOf(*testing_support::FindChildNamed(Object("TroopUpgradePopup"), plate), "Value");
    }
    std::string CardLevel(const std::string& card) { return TextOf(Object(card), "Level"); }
    // TapIn throws unless Remove is active, so the card is tapped first to bring it up. The
    // default settle after the second tap lets the card go before the caller reads the slot.
    void RemoveFromSlot(int slot) {
        TapIn("Slot" + std::to_string(slot), "TroopDeckCard(Clone)");
        TapIn("Slot" + std::to_string(slot), "Remove");
    }
};

TEST_F(HomeCollectionTest, AnUpgradeSpendsTheGoldAndRaisesTheLevelInPlace) {
    OpenTroops();
    EXPECT_EQ(CardLevel("Card_Sniper"), "LV.1");
    Tap("Card_Sniper");
    ASSERT_TRUE(IsShown("TroopUpgradePopup"));
    EXPECT_EQ(PopupText("Level"), "1");
    EXPECT_EQ(PopupText("Damage"), "30");
    EXPECT_EQ(PopupText("Health"), "22");
    EXPECT_EQ(PopupText("Cooldown"), "1");
    EXPECT_EQ(TextOf(Object("TroopUpgradePopup"), "Cost"), "50 <sprite name=Gold>");
    EXPECT_EQ(TextOf(Object("Common"), "Count"), "+2");

    TapIn("TroopUpgradePopup", "UpgradeButton");
    // The whole file is compared, so troops that were not upgraded must have no entry. The first
    // step takes gold from 100 to 50.
    EXPECT_EQ(FileBytes("troopLevel"), R"({"items":[{"left":"Sniper","right":2}]})");
    EXPECT_EQ(FileBytes("Resources"), R"({"items":[{"left":"Gold","right":50}]})");
    EXPECT_EQ(TextOf("GoldCount"), "50");
    EXPECT_TRUE(IsShown("TroopUpgradePopup"));  // the player may go on upgrading
    EXPECT_EQ(PopupText("Level"), "2");
    EXPECT_EQ(PopupText("Damage"), "35");
    EXPECT_EQ(PopupText("Health"), "26");
    EXPECT_EQ(TextOf(Object("TroopUpgradePopup"), "Cost"), "100 <sprite name=Gold>");
    EXPECT_EQ(CardLevel("Card_Sniper"), "LV.2");
    // The deck row keeps the level its card was made with until the next visit.
    EXPECT_EQ(TextOf(*testing_support::FindChildNamed(Object("Slot1"), "TroopDeckCard(Clone)"), "Level"),
              "LV.1");
}

TEST_F(HomeCollectionTest, TheUnitPicturesBobWhileThePopupIsShownAndSnapBackWhenItCloses) {
    OpenTroops();
    // Looked up before the popup is shown: a hidden popup must keep its object active, or Object
    // would throw.
    auto& picture = static_cast<engine::RectTransform&>(
        testing_support::FindChildNamed(Object("TroopUpgradePopup"), "CopIcon")->transform());
    Tap("Card_Rookie", 0.75f);
    EXPECT_GT(picture.anchoredPosition().y, 20.0f);
    // No settle time, so a picture that eased back would still be off its rest position here. The
    // check a second later catches a bob left running.
    TapIn("TroopUpgradePopup", "Close", 0.0f);
    testing_support::ExpectNear(picture.anchoredPosition(), engine::Vector2(0.0f, 0.0f));
    test.RunSeconds(1.0);
    testing_support::ExpectNear(picture.anchoredPosition(), engine::Vector2(0.0f, 0.0f));
}

TEST_F(HomeCollectionTest, WithoutEnoughGoldAToastSaysSoAndNothingIsSpent) {
    OpenTroops();
    Tap("Card_Grenadier");
    TapIn("TroopUpgradePopup", "UpgradeButton");        // 100 -> 40
    TapIn("TroopUpgradePopup", "UpgradeButton", 0.0f);  // 120 needed
    EXPECT_EQ(Toast(), "Not Enough Gold!");
    test.RunSeconds(0.3);
    EXPECT_EQ(FileBytes("troopLevel"), R"({"items":[{"left":"Grenadier","right":2}]})");
    EXPECT_EQ(FileBytes("Resources"), R"({"items":[{"left":"Gold","right":40}]})");
    EXPECT_EQ(PopupText("Level"), "2");

    // RunSeconds counts scaled game time, so 2.5 * 0.25 is 0.625 game seconds but 2.5 real ones.
    // With the 0.3 s already run at normal speed the toast is 2.8 s old and still up; 0.3 more
    // real seconds make 3.1 and it is gone.
    engine::Time::SetTimeScale(0.25f);  // the toast keeps real time
    test.RunSeconds(2.5 * 0.25);
    EXPECT_EQ(Toast(), "Not Enough Gold!");
    test.RunSeconds(0.3 * 0.25);
    EXPECT_EQ(Toast(), "");
}

TEST_F(HomeCollectionTest, BadgesMarkWhatCanBeUpgradedAndLeaveWithTheLastAffordableGold) {
    // 40 is exactly the price of Rookie's first upgrade, so having just enough must count as
    // affordable. The purchase leaves 0, and both badges must go without a reload.
    PlantFile("Resources", R"({"items":[{"left":"Gold","right":40}]})");
    OpenTroops();
    EXPECT_TRUE(HasBadge("Card_Rookie"));
    EXPECT_FALSE(HasBadge("Card_Sniper"));  // 50
    EXPECT_FALSE(HasBadge("Card_Gunner"));  // locked
    EXPECT_TRUE(HasBadge("TroopMenuButton"));

    Tap("Card_Rookie");
    TapIn("TroopUpgradePopup", "UpgradeButton");
    EXPECT_EQ(TextOf("GoldCount"), "0");
    EXPECT_FALSE(HasBadge("Card_Rookie"));
    EXPECT_FALSE(HasBadge("TroopMenuButton"));
}

TEST_F(HomeCollectionTest, ALockedTroopShowsWhatItTakesAndItsFiguresWithoutTheUpgrade) {
    OpenTroops();
    engine::GameObject& lock = *testing_support::FindChildNamed(Object("Card_Gunner"), "Lock");
    EXPECT_TRUE(lock.activeSelf());
    EXPECT_EQ(TextOf(lock, "LockReason"), "Collect 150 points!");
    EXPECT_FALSE(testing_support::FindChildNamed(Object("Card_Rookie"), "Lock"));  // hidden
    EXPECT_FALSE(testing_support::FindChildNamed(Object("Card_Gunner"), "LevelBG"));

    Tap("Card_Gunner");
    EXPECT_TRUE(IsShown("TroopUpgradePopup"));
    EXPECT_EQ(PopupText("Health"), "45");
    EXPECT_EQ(testing_support::FindChildNamed(Object("TroopUpgradePopup"), "UpgradeButton"), nullptr);
}

TEST_F(HomeCollectionTest, DeckEditsAreSavedAtOnceAndComeBackPackedInAssignOrder) {
    // Gunner asks for 150 points, so this is the lowest score that unlocks it, while Jeep stays
    // locked.
    PlantFile("leaderboardState", R"({"items":[{"left":"points","right":150}]})");  // Gunner unlocked
    OpenTroops();
    EXPECT_EQ(FileBytes("troopData"), R"({"troop":[0,1,2]})");
    EXPECT_EQ(DeckTroop(0) + DeckTroop(1) + DeckTroop(2), "RookieSniperGrenadier");

    // The file closes the gap at once, but the slots on screen do not move: slot 1 stays empty and
    // Grenadier keeps slot 2.
    RemoveFromSlot(1);
    EXPECT_EQ(FileBytes("troopData"), R"({"troop":[0,2]})");
    EXPECT_EQ(DeckTroop(1), "");
    EXPECT_FALSE(testing_support::FindChildNamed(Object("Card_Sniper"), "Check"));

    Tap("Slot1");
    ASSERT_TRUE(IsShown("TroopAssignPopup"));
    ASSERT_NE(ListRow("Gunner"), nullptr);
    EXPECT_EQ(ListRow("Jeep"), nullptr);  // locked troops are not listed
    EXPECT_NE(testing_support::FindChildNamed(*ListRow("Rookie"), "Check"), nullptr);
    EXPECT_EQ(testing_support::FindChildNamed(*ListRow("Sniper"), "Check"), nullptr);

    Tap(*ListRow("Rookie"), 0.0f);  // already in the deck
    EXPECT_EQ(Toast(), "You already have this troop in your deck!");
    test.RunSeconds(0.3);
    EXPECT_TRUE(IsShown("TroopAssignPopup"));
    EXPECT_EQ(FileBytes("troopData"), R"({"troop":[0,2]})");

    // Gunner fills the tapped slot 1 on screen but is appended to the file, giving 0,2,3. The two
    // orders differ until the scene loads again and fills the slots from the file.
    Tap(*ListRow("Gunner"));
    EXPECT_FALSE(IsShown("TroopAssignPopup"));
    EXPECT_EQ(FileBytes("troopData"), R"({"troop":[0,2,3]})");
    EXPECT_EQ(DeckTroop(0) + DeckTroop(1) + DeckTroop(2), "RookieGunnerGrenadier");
    EXPECT_NE(testing_support::FindChildNamed(Object("Card_Gunner"), "Check"), nullptr);

    ForgetStores();  // the next visit reads the deck file again
    OpenTroops();
    EXPECT_EQ(DeckTroop(0) + DeckTroop(1) + DeckTroop(2), "RookieGrenadierGunner");
}

TEST_F(HomeCollectionTest, ASecondTapOnRemoveDuringTheShrinkIsIgnored) {
    OpenTroops();
    TapIn("Slot1", "TroopDeckCard(Clone)");
    engine::GameObject& card = *testing_support::FindChildNamed(Object("Slot1"), "TroopDeckCard(Clone)");
    TapIn("Slot1", "Remove", 0.0f);
    TapIn("Slot1", "Remove", 0.0f);
    // One shrink, going on from where it was: a second would start over from full size and end
    // in a second removal of the same card.
    EXPECT_EQ(engine::Tweens::Pause(&card.transform()), 1);
    // Pause was called for its count of tweens, but it also froze the shrink; without Play the
    // card would never leave the slot.
    engine::Tweens::Play(&card.transform());
    EXPECT_LT(card.transform().localScale().x, 0.95f);
    test.RunSeconds(0.25);
    EXPECT_EQ(DeckTroop(1), "");
    EXPECT_EQ(FileBytes("troopData"), R"({"troop":[0,2]})");
    EXPECT_TRUE(test.log().Messages(engine::LogType::Error).empty());
}

// Troop 3 finds no slot and is left out of the panel with one log line. Loading must not write the
// shortened deck back, or the fourth troop would be lost from the save.
TEST_F(HomeCollectionTest, ADeckFileLongerThanTheSlotsFillsTheSlotsAndStaysAsItIs) {
    PlantFile("troopData", R"({"troop":[0,1,2,3]})");
    OpenTroops();
    EXPECT_EQ(DeckTroop(0) + DeckTroop(1) + DeckTroop(2), "RookieSniperGrenadier");
    EXPECT_EQ(
        test.log().CountContaining("BattleDeckManager | The saved deck holds 4 troops but there are 3 slots"),
        1);
    EXPECT_EQ(FileBytes("troopData"), R"({"troop":[0,1,2,3]})");
}

}  // namespace
}  // namespace home_test
