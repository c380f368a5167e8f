// The timed card selection of a round on the battle scene, picked and placed through a player's
// taps and drags.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "content/Assets.h"
#include "engine/core/Find.h"
#include "game/battle/data/CharacterSO.h"
#include "game/battle/hud/SelectionDotController.h"
#include "game/battle/round/SectionManager.h"
#include "game/battle/selection/ChosenCharacter.h"
#include "game/battle/selection/EnemySelectionPopupUp.h"
#include "game/battle/selection/SlotMachineDynamic.h"
#include "game/battle/spawning/EnemyCharacterSpawner.h"
#include "game/battle/spawning/PlayerCharacterSpawner.h"
#include "game/battle/turns/GameTurnManager.h"
#include "tests/content/battle/BattleFlowTest.h"

namespace battle_test {
namespace {

using game::CharacterSO;
using game::CharType;

// Plays the card selection as a loop of deal, tap and placement. StartSelection deals up to three
// cards, a tap on a ready card hands on its kind and count, and dragging the pick onto an area
// spawns the units, after which the next deal follows. Five placements, or the end of the time
// budget, make the player ready. The fixture records picks and spawn times through the game's
// events, and the tests measure their delays against those.
constexpr double FRAME = 1.0 / 60.0;

struct Pick {
    CharacterSO* kind;
    int count;
};

class BattleSelectionTest : public BattleFlowTest {
protected:
    // The listeners belong to the scene just built, so a repeated SetUp attaches them to the new
    // one. The two lists are not emptied and keep entries from before.
    void SetUp() override {
        BattleFlowTest::SetUp();
        HideOpeningScreens();
        Selection().SelectedEvent.AddListener([this](CharacterSO* kind, int count) {
            picks.push_back({kind, count});
        });
        game::PlayerCharacterSpawner::instance->CharactersSpawnedEvent.AddListener(
            [this] { spawnedAt.push_back(Now()); });
    }

    static int FilledDots() {
        int filled = 0;
        // An unset dot counts as not filled.
        for (const auto& dot : Selection().selectionDots)
            filled += dot && dot->fullImg->gameObject().activeSelf();
        return filled;
    }
    // Looks at the whole parent chain, so an active object under a hidden parent counts as not
    // shown.
    static bool Shown(const engine::Ref<engine::RectTransform>& rect) {
        return rect->gameObject().activeInHierarchy();
    }
    static game::ChosenCharacter* Badge() { return engine::FindObjectOfType<game::ChosenCharacter>(); }
    static bool PlayerReady() { return game::GameTurnManager::instance->isPlayerReadyToFight; }

    // The area that takes a pick of this kind: the one holding it, else the first free one.
    game::PlayerCharacterAreaController& AreaFor(const CharacterSO* kind) {
        // All areas are searched for the kind before a free one is considered. With a free area
        // first and the kind's own area second, a single combined loop would wrongly return the
        // free one.
        for (auto* area : playerAreas) {
            if (area->isAreaHasCharacter && area->characterSO == kind) return *area;
        }
        for (auto* area : playerAreas) {
            if (!area->isAreaHasCharacter) return *area;
        }
        // Reached when other kinds hold every area. It keeps the returned reference valid,
        // provided the scene has at least one area.
        return *playerAreas.front();
    }
    // Taps the first card of the deal once it takes taps, and places the pick.
    void PickAndPlace() {
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(WaitForTappableCards());
        const size_t before = picks.size();
        TapCard(0);
        ASSERT_EQ(picks.size(), before + 1);
        game::PlayerCharacterAreaController& area = AreaFor(picks.back().kind);
        // Only a kind that no area holds yet is dragged. For one already standing, the pick is
        // expected to be placed without a drag.
        if (!(area.isAreaHasCharacter && area.characterSO == picks.back().kind)) PlaceOn(area);
    }

    std::vector<Pick> picks;
    std::vector<double> spawnedAt;  // when each placement's units began to spawn
};

TEST_F(BattleSelectionTest, ADealLaysOutThreeDifferentCardsOfOneRarityThatTakeTapsInTurn) {
    StartSelection(CharType::Cops);
    const double dealt = Now();
    const auto& slots = Selection().slots;
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_TRUE(Selection().isActive);
    EXPECT_TRUE(Selection().IsShown());
    EXPECT_TRUE(Shown(Selection().selectTroopInfoTextPanel));
    EXPECT_FALSE(Shown(Selection().dragToPlaceInfoTextPanel));
    EXPECT_EQ(Selection().selectionDots.size(), 5u);
    // A set drops duplicates, so a size of three means that the three kinds differ.
    std::set<const CharacterSO*> kinds;
    for (size_t i = 0; i < slots.size(); ++i) {
        // Gives x positions of -370, 0 and 370, so the row is centred on the panel.
        EXPECT_FLOAT_EQ(slots[i]->rect->anchoredPosition().x, -370.0f + 370.0f * float(i));
        EXPECT_FLOAT_EQ(slots[i]->delay, 0.2f * float(i));
        EXPECT_FALSE(slots[i]->button->interactable);
        kinds.insert(slots[i]->characterSO);
    }
    EXPECT_EQ(kinds.size(), 3u);

    // With four cycle colours each card takes taps 0.3 x 4 + 0.2 i + 0.8 s after the deal.
    for (size_t i = 0; i < slots.size(); ++i) {
        const game::CharSlotController& card = *slots[i];
        // Waits for the cards in order, expecting 2.0, 2.2 and 2.4 s after the deal. A card that
        // became ready too early would end its wait at once and miss its expected time.
        ASSERT_TRUE(test.RunUntil([&] { return card.button->interactable; }));
        EXPECT_NEAR(Now() - dealt, 2.0 + 0.2 * double(i), 2 * FRAME) << "card " << i;
    }
    // Read once for the deal, since all three cards must show the same rarity.
    const std::string rarity = Selection().GetRarityName();
    for (const auto& slot : slots) {
        EXPECT_EQ(slot->rarityText->text, rarity);
        // Builds the expected text in three parts: for an amount of 4 it is "+4", a line break,
        // then the kind's name.
        std::string description(1, '+');  // appended: GCC 12 warns about a literal plus a string
        description.append(std::to_string(slot->characterSO->GetSpawnAmount(Selection().currentRarity)))
            .append(1, '\n')
            .append(slot->characterSO->charName);
        EXPECT_EQ(slot->desText->text, description);
        EXPECT_EQ(slot->slotMachine->slotImage->sprite().name(), slot->characterSO->charSprite);
        EXPECT_FALSE(slot->slotMachine->isSpinning);
    }
}

TEST_F(BattleSelectionTest, APickFillsADotHandsOnTheKindAndCountAndLeavesABadgeUntilItsUnitsSpawn) {
    StartSelection(CharType::Cops);
    ASSERT_TRUE(WaitForTappableCards());
    // Kind and count are read before the tap, because the pick empties the slot list.
    CharacterSO* kind = Selection().slots[1]->characterSO;
    const int count = kind->GetSpawnAmount(Selection().currentRarity);
    TapCard(1);
    // Taken right after the tap, to be compared once the long placing pause is over.
    const float budgetUsed = Selection().selectionTimer;

    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].kind, kind);
    EXPECT_EQ(picks[0].count, count);
    EXPECT_EQ(Selection().turnCount, 1);
    EXPECT_FALSE(Selection().isActive);
    EXPECT_TRUE(Shown(Selection().dragToPlaceInfoTextPanel));
    EXPECT_FALSE(Shown(Selection().selectTroopInfoTextPanel));
    for (const auto& slot : Selection().slots) EXPECT_FALSE(slot->button->interactable);
    // Long enough for both the shrinking cards and the badge that follows a quarter of a second
    // after the pick.
    test.RunSeconds(0.3);
    EXPECT_EQ(FilledDots(), 1);
    EXPECT_TRUE(Selection().selectionDots[0]->fullImg->gameObject().activeSelf());

    // The cards shrink away; a quarter of a second of real time later the badge shows the pick.
    EXPECT_TRUE(Selection().slots.empty());
    // The card objects themselves must be gone from the panel, not just their entries in the list.
    EXPECT_EQ(Selection().panelRect->gameObject().Children().size(), 0u);
    ASSERT_NE(Badge(), nullptr);
    EXPECT_EQ(Badge()->characterSO, kind);
    EXPECT_EQ(Badge()->charIcon->sprite().name(), kind->charSprite);
    test.RunSeconds(5.0);  // placing takes no time of the budget
    EXPECT_NE(Badge(), nullptr);
    EXPECT_FLOAT_EQ(Selection().selectionTimer, budgetUsed);

    PlaceOn(AreaFor(kind));
    ASSERT_EQ(spawnedAt.size(), 1u);
    EXPECT_FALSE(Shown(Selection().dragToPlaceInfoTextPanel));
    EXPECT_EQ(Badge(), nullptr);  // gone 0.1 s after the spawn, within the drag
    ASSERT_TRUE(test.RunUntil([] { return Selection().isActive; }));
    // The next deal is timed from the spawn, not from the pick, so a slow placement does not
    // shorten the pause.
    EXPECT_NEAR(Now() - spawnedAt[0], 1.0, 2 * FRAME);
    EXPECT_EQ(Selection().slots.size(), 3u);
}

TEST_F(BattleSelectionTest, OnlyTheFirstTapOfADealPicks) {
    StartSelection(CharType::Cops);
    ASSERT_TRUE(WaitForTappableCards());
    // Fetched before the first tap, because the slot list no longer holds the card once the pick
    // is made.
    game::CharSlotController& other = *Selection().slots[2];
    TapCard(0);
    TapOn(other.gameObject());  // during the shrink
    // Calls the handler directly, past the button's interactable flag, so the one-pick rule must
    // hold in the handler's own path as well.
    other.OnTapButton();        // and however else a tap might reach it
    test.RunSeconds(0.1);
    TapOn(other.gameObject());

    EXPECT_EQ(picks.size(), 1u);
    EXPECT_EQ(Selection().turnCount, 1);
    EXPECT_EQ(FilledDots(), 1);
    EXPECT_EQ(test.log().CountContaining("no pick dot"), 0);
}

TEST_F(BattleSelectionTest, FivePlacementsMakeThePlayerReadyWithTheReadyLabelShownOverTheClosedPopup) {
    StartSelection(CharType::Pros);
    for (int pick = 0; pick < 5; ++pick) {
        SCOPED_TRACE(pick);
        // Checked before each placement, so readiness has to come with the fifth one and not
        // sooner.
        EXPECT_FALSE(PlayerReady());
        PickAndPlace();
    }
    EXPECT_TRUE(PlayerReady());
    EXPECT_EQ(Selection().turnCount, 5);
    EXPECT_EQ(FilledDots(), 5);
    EXPECT_FALSE(Selection().isActive);
    EXPECT_FALSE(Selection().IsShown());
    // The timer panel is hidden by scaling it to zero.
    EXPECT_EQ(Selection().timerPanel->localScale().x, 0.0f);
    EXPECT_FALSE(Shown(Selection().selectTroopInfoTextPanel));
    EXPECT_TRUE(Shown(Selection().PlayerReadyText));
    // The label sits outside the popup's own transform, so closing the popup does not hide it.
    EXPECT_NE(Selection().PlayerReadyText->parent(), &Selection().transform());
    // Each kind must be the pro character of its own troop, which shows that the chosen side
    // decides which kinds are dealt.
    for (const Pick& pick : picks) EXPECT_EQ(pick.kind->OwnedTroopSO->proCharacter, pick.kind);

    // A further deal would come 1 s after the last placement, so 2 s is enough to see that none
    // does.
    test.RunSeconds(2.0);
    EXPECT_EQ(picks.size(), 5u);  // no sixth deal
    EXPECT_TRUE(Selection().slots.empty());
    Selection().SetSelectedChar(picks[0].kind);  // a pick past the round's five has no dot to fill
    EXPECT_EQ(test.log().CountContaining("no pick dot for pick 6"), 1);
    EXPECT_EQ(FilledDots(), 5);
}

TEST_F(BattleSelectionTest, ExpiryDiscardsTheDealAndMakesThePlayerReadyASecondLaterWithThePicksMade) {
    StartSelection(CharType::Cops);
    PickAndPlace();
    PickAndPlace();
    ASSERT_TRUE(WaitForTappableCards());
    // Copies the references, because expiry empties the list while the test still has to look at
    // the cards.
    const std::vector<engine::Ref<game::CharSlotController>> dealt = Selection().slots;
    // No card is tapped here, so the selection can only become inactive by running out of time.
    ASSERT_TRUE(test.RunUntil([] { return !Selection().isActive; }, 3000));
    const double expired = Now();

    // The expired deal counts as a turn too: two picks plus the expiry make three, although only
    // two dots are filled.
    EXPECT_EQ(Selection().turnCount, 3);
    EXPECT_TRUE(Selection().slots.empty());
    for (const auto& card : dealt) EXPECT_FALSE(card->button->interactable);
    TapOn(dealt[0]->gameObject());  // a card still shrinking takes no tap
    EXPECT_EQ(picks.size(), 2u);
    EXPECT_FALSE(Shown(Selection().selectTroopInfoTextPanel));
    test.RunSeconds(0.2);
    // A reference tests false once its object is destroyed, so this shows the discarded cards are
    // gone and not merely hidden.
    for (const auto& card : dealt) EXPECT_FALSE(card);

    ASSERT_TRUE(test.RunUntil([] { return PlayerReady(); }));
    EXPECT_NEAR(Now() - expired, 1.0, 2 * FRAME);
    EXPECT_EQ(FilledDots(), 2);
    // Unlike after five placements, the ready label stays hidden on this path.
    EXPECT_FALSE(Shown(Selection().PlayerReadyText));
    EXPECT_FALSE(Selection().IsShown());
    EXPECT_EQ(Selection().selectionTimer, 0.0f);
}

TEST_F(BattleSelectionTest, TheBudgetRunsOnlyWhileCardsAreDealt) {
    StartSelection(CharType::Cops);
    const float budget = Selection().totalSelectionDuration;
    ASSERT_TRUE(WaitForTappableCards());
    TapCard(0);
    const float used = Selection().selectionTimer;
    // The budget already runs while the cards spin, and the first card takes taps only 2.0 s after
    // the deal.
    EXPECT_GT(used, 2.0f);
    // Twice the whole budget, so if the clock ran during placing the player would be ready by the
    // end of it.
    test.RunSeconds(budget * 2.0);  // a long think over where to place
    EXPECT_FLOAT_EQ(Selection().selectionTimer, used);
    EXPECT_FALSE(PlayerReady());
    PlaceOn(AreaFor(picks.back().kind));
    ASSERT_EQ(spawnedAt.size(), 1u);

    // What is left of the budget runs out in the next deal, a second after the placement.
    ASSERT_TRUE(test.RunUntil([] { return PlayerReady(); }, 6000));
    // The sum is 1 s from spawn to deal, the rest of the budget, and 1 s from expiry to ready.
    // With a budget of 10 s and 2.5 s used, it is 1 + 7.5 + 1 = 9.5 s.
    EXPECT_NEAR(Now() - spawnedAt[0], 1.0 + (budget - used) + 1.0, 3 * FRAME);
    EXPECT_EQ(picks.size(), 1u);
}

TEST_F(BattleSelectionTest, AShortListOfKindsDealsFewerCardsAndNoKindMakesThePlayerReadyAtOnce) {
    StartSelection(CharType::Cops);
    // Cuts the loaded kinds to two and deals again by hand, since the first deal was made from the
    // full list.
    Selection().characters.resize(2);
    Selection().slots.clear();
    Selection().CardAnimation();
    ASSERT_EQ(Selection().slots.size(), 2u);
    // The spacing stays 370 and the row stays centred: two cards sit half a step to either side of
    // zero.
    EXPECT_FLOAT_EQ(Selection().slots[0]->rect->anchoredPosition().x, -185.0f);
    EXPECT_FLOAT_EQ(Selection().slots[1]->rect->anchoredPosition().x, 185.0f);

    SetUp();
    HideOpeningScreens();
    // With no side chosen the kinds come from this list, so emptying it leaves nothing to deal.
    Selection().testCharacters.clear();
    StartSelection(CharType::None);
    EXPECT_TRUE(Selection().slots.empty());
    EXPECT_TRUE(PlayerReady());
    // With nothing to deal, the selection must not stay active, or the player would wait on an
    // empty panel.
    EXPECT_FALSE(Selection().isActive);
    EXPECT_EQ(test.log().CountContaining("the player is ready without picks"), 1);
}

TEST_F(BattleSelectionTest, TheOpponentsPanelFillsADotPerGroupShowsReadyAndEmptiesAtTheRoundsEnd) {
    game::EnemySelectionPopupUp& panel = *game::EnemySelectionPopupUp::instance;
    auto filled = [&] {
        int count = 0;
        for (const auto& dot : panel.selectionDotControllers)
            count += dot->fullImg->gameObject().activeSelf();
        return count;
    };
    game::ChoosingSideManager::SetSide(CharType::Cops, "");
    game::EnemyCharacterSpawner::instance->SpawnCharactersForEnemy();
    // The expected number of dots comes from the first level's own spawn table.
    const size_t groups = content::Assets::Get().LevelTable()[0].FirstOpponentSpawnInfo.size();
    ASSERT_EQ(groups, 3u);
    for (int dot = 1; dot <= int(groups); ++dot) {
        // Waits for each exact count, so two groups filling their dots in the same step would make
        // the wait fail.
        ASSERT_TRUE(test.RunUntil([&] { return filled() == dot; }, 1000)) << dot;
        EXPECT_FALSE(panel.opponentsReadyHolder->gameObject().activeSelf());
    }
    ASSERT_TRUE(test.RunUntil([&] { return panel.opponentsReadyHolder->gameObject().activeSelf(); }, 1000));
    EXPECT_EQ(panel.dotIndex, 3);

    // Raises the event alone, without ShowPanel, so the reset is shown to hang on the event and
    // not on the result panel.
    game::SectionManager::instance->RoundFinishedEvent.Raise();
    EXPECT_EQ(filled(), 0);
    EXPECT_EQ(panel.dotIndex, 0);
    EXPECT_FALSE(panel.opponentsReadyHolder->gameObject().activeSelf());
}

}  // namespace
}  // namespace battle_test
