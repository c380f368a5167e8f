// The turn display of the battle scene: counters, bars, the turn counter with its limit label,
// the whose-turn banners and the hearts each side loses with a round.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/battle/hud/TurnUIManager.h"
#include "game/battle/round/SectionManager.h"
#include "game/battle/turns/FightManager.h"
#include "tests/content/BattleTurnScene.h"
#include "tests/support/ScreenAudit.h"

namespace {

using battle_test::TurnType;
using game::TurnUIManager;

// Drives the turn display of a loaded battle scene through its setters and the turn and round
// events, lets game time pass, and reads back texts, bar values, scales and heart fills. Tests of
// counters and hearts begin with FirstTurnWith, because the first turn fixes the counts the bars
// are measured against. Texts change at once while bars, banners and hearts are animated, so most
// waits are built from TurnUIManager's own durations plus a small margin.
class BattleHudTest : public battle_test::BattleTurnScene {
protected:
    // Dereferences the singleton, as Fight does, so the scene must be loaded first.
    static TurnUIManager& Hud() { return *TurnUIManager::instance; }
    static game::FightManager& Fight() { return *game::FightManager::instance; }
    // The round's first turn with these live counts.
    void FirstTurnWith(int player, int opponent) {
        // The counts must be in place before the event goes out, since the display takes its
        // numbers from them on turn 1.
        Fight().playerCharacterCount = player;
        Fight().enemyCharacterCount = opponent;
        Turns().TurnChangedEvent.Raise(TurnType::Player, 1);
    }
    static float HeartFill(const std::vector<engine::Ref<engine::Image>>& hearts, size_t i) {
        return hearts[i]->fillAmount();
    }
};

TEST_F(BattleHudTest, TheCountersShowTheLiveUnitsAgainstTheFirstTurnsCount) {
    FirstTurnWith(0, 4);  // a side without units counts as one
    EXPECT_EQ(Hud().playerTroopAmountText->text, "1");
    EXPECT_EQ(Hud().opponentTroopAmountText->text, "4");
    EXPECT_EQ(Hud().currentMaxPlayerCount, 1);
    EXPECT_EQ(Hud().currentMaxOpponentCount, 4);

    Hud().SetOpponentStats(3);
    // A count below zero is shown as 0.
    Hud().SetPlayerStats(-1);
    EXPECT_EQ(Hud().opponentTroopAmountText->text, "3");
    EXPECT_EQ(Hud().playerTroopAmountText->text, "0");
    Hud().SetOpponentStats(-1);
    EXPECT_EQ(Hud().opponentTroopAmountText->text, "0");
    // Undoes the -1 above, so the bar settles at 3 of the first turn's 4, which is 0.75. The
    // player's bar stays at 0 of 1.
    Hud().SetOpponentStats(3);
    test.RunSeconds(TurnUIManager::BAR_SECONDS + 0.05);
    EXPECT_NEAR(Hud().opponentSlider->value(), 0.75f, 1e-4f);
    EXPECT_EQ(Hud().playerSlider->value(), 0.0f);
}

TEST_F(BattleHudTest, TheTurnCounterReadsCurrentOfTheLimitAndFromTheLimitOnPulsesItsLabel) {
    struct Case {
        int current;
        const char* text;
        bool atLimit;
    };
    // The cases run in order on one display. 11 checks that a turn past the limit still reads
    // 10/10, and the final 1 checks that the label and its pulse go off again after being on.
    const Case cases[] = {{1, "Turn\n1/10", false},
                          {9, "Turn\n9/10", false},
                          {10, "Turn\n10/10", true},
                          {11, "Turn\n10/10", true},
                          {1, "Turn\n1/10", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        Hud().SetTurnFill(c.current, 10);
        EXPECT_EQ(Hud().turnCountText->text, c.text);
        EXPECT_EQ(Hud().turnMaxText->gameObject().activeSelf(), c.atLimit);
        EXPECT_EQ(Hud().loopTween.IsActive(), c.atLimit);
        test.RunSeconds(TurnUIManager::FILL_SECONDS + 0.05);
        // Turn 9 fills 0.9 of the image; turn 11 is capped at 10 and fills it whole.
        EXPECT_NEAR(Hud().turnFillImage->fillAmount(), float(std::min(c.current, 10)) / 10.0f, 1e-4f);
        if (!c.atLimit) continue;
        const float early = Hud().turnMaxText->transform().localScale().x;
        // Two samples show that the label really moves. The gap must not bring the pulse back to
        // the same scale, or the last check would fail on a working pulse.
        test.RunSeconds(0.7);
        const float later = Hud().turnMaxText->transform().localScale().x;
        EXPECT_GE(std::min(early, later), TurnUIManager::PULSE_FROM - 1e-4f);
        EXPECT_LE(std::max(early, later), TurnUIManager::PULSE_TO + 1e-4f);
        EXPECT_NE(early, later);
    }
}

TEST_F(BattleHudTest, EachTurnPlaysItsSidesBannerInThenOutTwoSecondsAfterItsStart) {
    for (const TurnType turn : {TurnType::Player, TurnType::Enemy, TurnType::None}) {
        SCOPED_TRACE(int(turn));
        // Anything but the player's turn uses the opposing banner, so None is expected to show
        // that one.
        engine::RectTransform& shown = turn == TurnType::Player ? *Hud().playerRect : *Hud().opponentRect;
        engine::RectTransform& other = turn == TurnType::Player ? *Hud().opponentRect : *Hud().playerRect;
        Hud().TurnTextActivated(turn);
        test.RunSeconds(0.3);
        EXPECT_GT(shown.localScale().x, 0.0f);
        test.RunSeconds(TurnUIManager::BANNER_IN_SECONDS);
        EXPECT_FLOAT_EQ(shown.localScale().x, 1.0f);
        EXPECT_FLOAT_EQ(other.localScale().x, 0.0f);
        // By the check below, 0.3 s more than the in, hold and out times together has passed. The
        // banner has to be closed by then, because the next case expects the other side's banner
        // at scale 0.
        test.RunSeconds(TurnUIManager::BANNER_HOLD_SECONDS + TurnUIManager::BANNER_OUT_SECONDS);
        EXPECT_FLOAT_EQ(shown.localScale().x, 0.0f);
    }
}

// The banner opens and closes by its width: its text is squeezed with it and keeps the one line
// of its full width, inside the banner, on every frame it shows.
TEST_F(BattleHudTest, ABannersTextKeepsItsOneLineInsideTheBannerOnEveryFrameItOpensAndCloses) {
    testing_support::ScreenAudit audit({});
    ASSERT_TRUE(audit.IsReady());
    Hud().ShowPanel();
    test.RunSeconds(1.0);
    for (const TurnType turn : {TurnType::Player, TurnType::Enemy}) {
        const std::string words = turn == TurnType::Player ? "Your turn" : "Opponent's turn";
        SCOPED_TRACE(words);
        Hud().TurnTextActivated(turn);
        int framesShown = 0;
        // Counts at 60 frames a second: if hold and out came to 2.5 s, this would be 150 frames
        // plus 10 that run past the closing.
        const int frames =
            int((TurnUIManager::BANNER_HOLD_SECONDS + TurnUIManager::BANNER_OUT_SECONDS) * 60) + 10;
        for (int frame = 0; frame < frames; ++frame) {
            test.RunFrames(1);
            for (const auto& shown : audit.Texts(test.world())) {
                // The audit returns the texts of the whole screen, so the banner is picked out by
                // its words.
                if (shown.text->text != words) continue;
                ++framesShown;
                // Text laid out to the squeezed width would wrap into more lines while the banner
                // is narrow.
                ASSERT_EQ(shown.layout.lines.size(), 1u) << "frame " << frame;
                ASSERT_TRUE(shown.clipped);
                // One unit of slack on each side absorbs rounding.
                EXPECT_GE(shown.layout.bounds.XMin(), shown.clip.XMin() - 1.0f) << "frame " << frame;
                EXPECT_LE(shown.layout.bounds.XMax(), shown.clip.XMax() + 1.0f) << "frame " << frame;
            }
        }
        // Guards against an empty pass: had the words never matched, none of the checks in the
        // loop would have run. With 160 frames, at least 141 must show the text.
        EXPECT_GT(framesShown, frames - 20);  // all but the frames it is closed
    }
}

// A heart goes with the death that empties a side, once per round: later decreases at 0 take
// none, and a round's end lets the next lost round take the next heart.
TEST_F(BattleHudTest, ASideLosesOneHeartPerLostRoundHoweverManyDecreasesFollow) {
    FirstTurnWith(2, 3);
    Hud().SetPlayerStats(1);
    Hud().SetPlayerStats(0);
    Hud().SetPlayerStats(-1);
    // The heart goes only when the bar's animation ends, so the index is read 0.05 s before that
    // moment and again 0.05 s after it. The three calls above share one instant and must still
    // cost a single heart.
    test.RunSeconds(TurnUIManager::BAR_SECONDS - 0.05);
    EXPECT_EQ(Hud().playerHealthIndex, 0);  // at the end of the bar's animation
    test.RunSeconds(0.1);
    EXPECT_EQ(Hud().playerHealthIndex, 1);
    Hud().SetPlayerStats(-1);
    test.RunSeconds(1.0);
    EXPECT_EQ(Hud().playerHealthIndex, 1);
    // Hearts empty from the front of the list, so the index is both the number lost and the
    // position of the next to go.
    EXPECT_FLOAT_EQ(HeartFill(Hud().playerHealthBars, 0), 0.0f);
    EXPECT_FLOAT_EQ(HeartFill(Hud().playerHealthBars, 1), 1.0f);
    EXPECT_EQ(Hud().opponentHealthIndex, 0);

    game::SectionManager::instance->RoundFinishedEvent.Raise();
    FirstTurnWith(1, 3);
    // The index goes on from 1 to 2 instead of starting over, so lost hearts add up across rounds.
    Hud().SetPlayerStats(0);
    test.RunSeconds(1.0);
    EXPECT_EQ(Hud().playerHealthIndex, 2);
    EXPECT_FLOAT_EQ(HeartFill(Hud().playerHealthBars, 1), 0.0f);
}

// The side never falls to 0 through a death, so no heart is due. Unlike the player's counter,
// which shows 1 for an empty side, this one shows 0. The full second leaves time for a delayed
// heart loss to appear if one were wrongly started.
TEST_F(BattleHudTest, AnOpposingSideWithNoUnitAtTheFirstTurnShowsAnEmptyBarAndLosesNoHeart) {
    FirstTurnWith(3, 0);
    test.RunSeconds(1.0);
    EXPECT_EQ(Hud().opponentSlider->value(), 0.0f);
    EXPECT_EQ(Hud().opponentTroopAmountText->text, "0");
    EXPECT_EQ(Hud().opponentHealthIndex, 0);
}

}  // namespace
