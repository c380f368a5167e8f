// The turn cycle of the battle scene as a player meets it: the ready routine, the player's turn
// through fingers (select, pull, release), the shot timer, the opposing side's turn, and the end
// of the cycle at a round's end.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/math/VectorMath.h"
#include "game/battle/aiming/DirectionIndicatorArrowUIController.h"
#include "game/battle/aiming/ShootManager.h"
#include "game/battle/bullets/BulletController.h"
#include "game/battle/characters/CharacterHealthController.h"
#include "game/battle/data/BulletSO.h"
#include "game/battle/hud/GameplayUIInfoPanelController.h"
#include "game/battle/hud/RoundInfoPanelController.h"
#include "game/battle/hud/ShootTimerPanelController.h"
#include "game/battle/hud/TurnUIManager.h"
#include "game/battle/opponent/EnemyShootHandler.h"
#include "game/battle/round/SectionManager.h"
#include "game/battle/turns/FightManager.h"
#include "game/framework/camera/CameraManager.h"
#include "game/framework/input/InputManager.h"
#include "tests/content/BattleTurnScene.h"
#include "tests/support/Matchers.h"

namespace {

using battle_test::TurnType;
using engine::Vector2;
using engine::Vector3;
using game::CameraManager;

// Plays turns in the loaded battle scene and checks who holds the turn, when it passes, which
// camera is live and how many bullets fly. The usual path is to place units, call StartFight with
// the side that is to win the draw, then either play the player's turn with TapSelect, Pull and
// Release or let frames run while the opposing side acts. Two counters tell a single event from a
// repeated one: the inherited count of turn changes, where turn one is already the first, and the
// count of decided rounds kept here. Waits are often checked from both sides, shortly before the
// deadline and shortly after it.
class BattleTurnTest : public battle_test::BattleTurnScene {
protected:
    // Looks up the camera for `view` and compares its priority with the rig's live value. The
    // enum's integer value is the index into the array, so the array must stay in the order of
    // CamType; a new view added to the enum needs an entry here too, or the lookup reads past the
    // end or picks the wrong camera.
    static bool IsLive(CameraManager::CamType view) {
        const CameraManager& rig = *CameraManager::instance;
        const engine::VirtualCamera* cameras[] = {rig.gameCam.Get(),   rig.dragCam.Get(),
                                                  rig.bulletCam.Get(), rig.selectionCam.Get(),
                                                  rig.enemyCam.Get(),  rig.areaCam.Get()};
        return cameras[int(view)]->Priority == CameraManager::LIVE_PRIORITY;
    }
    static std::vector<game::BulletController*> Bullets() {
        return engine::FindObjectsOfType<game::BulletController>();
    }
    // Counts each raise of RoundFinishedEvent since SetUp, including one that a test raises
    // itself.
    int RoundsDecided() const { return roundsDecided_; }

    void SetUp() override {
        // The base loads the scene first; without it there would be no SectionManager instance to
        // listen to.
        BattleTurnScene::SetUp();
        game::SectionManager::instance->RoundFinishedEvent.AddListener([this] { ++roundsDecided_; });
    }

private:
    int roundsDecided_ = 0;
};

// Follows the ready routine by hand instead of through StartFight, because it needs to look at the
// banner before the draw and to script the boundary value of the draw itself.
TEST_F(BattleTurnTest, BothSidesReadyShowTheRoundBannerForFourSecondsThenTurnOneGoesToTheDrawnSide) {
    Place(*playerAreas[0], "CopRookie", 3);
    PlaceOpposing(0, "ProRookie", 4);
    Turns().PlayerReadyToFight();
    Turns().EnemyReadyToFight();
    Turns().IsEveryoneReadyToFight();  // a report made twice starts the round once
    test.RunFrames(1);

    const game::RoundInfoPanelController& banner = *game::RoundInfoPanelController::instance;
    EXPECT_TRUE(banner.RoundInfoPanel->gameObject().activeSelf());
    EXPECT_EQ(banner.roundText->text, "Round 1");
    // Reads the fade's goal and not its current alpha, since a single frame after the start the
    // fade need not have arrived.
    EXPECT_EQ(game::TurnUIManager::instance->canvasVisibility->alpha.targetValue, 1.0f);
    EXPECT_TRUE(IsLive(CameraManager::CamType::Area));

    // Stops 0.1 s short of the banner's end, so the scripted draw below is in place just before
    // the side is drawn and nothing earlier uses it up.
    test.RunSeconds(game::GameTurnManager::ROUND_BANNER_SECONDS - 0.1);
    EXPECT_EQ(Turns().currentTurn, TurnType::None);
    {
        // A draw of exactly one half gives the opposing side the first turn.
        testing_support::ScriptedRandom side({0.5});
        ASSERT_TRUE(test.RunUntil([&] { return Turns().currentTurn != TurnType::None; }, 30));
    }
    EXPECT_EQ(Turns().currentTurn, TurnType::Enemy);
    EXPECT_EQ(Turns().turnCount, 1);
    EXPECT_EQ(TurnChanges(), 1);
    // The count is read again after the banner has gone: the extra ready report must not have
    // queued a second start that would make it 2.
    test.RunSeconds(0.3);
    EXPECT_FALSE(banner.RoundInfoPanel->gameObject().activeSelf());
    EXPECT_EQ(TurnChanges(), 1);
}

// Follows one shot from the select tap to the passed turn. The expected launch speed is worked out
// from the pull on the screen, and the expected arc from that speed, so a mistake in either step
// shows up separately.
TEST_F(BattleTurnTest, APullDrawsTheArcAndTheReleaseFiresOneBulletPerUnitThenTheTurnPassesFourSecondsLater) {
    game::PlayerCharacterAreaController& area = *playerAreas[0];
    Place(area, "CopRookie", 3);
    PlaceOpposing(0, "ProRookie", 4);
    StartFight(TurnType::Player);
    EXPECT_TRUE(game::GameplayUIInfoPanelController::instance->selectPanel->gameObject().activeSelf());
    TapSelect(area);
    EXPECT_TRUE(Aim().isActive);
    EXPECT_EQ(Aim().playerCharacterControllers.size(), 3u);
    EXPECT_TRUE(game::ShootTimerPanelController::instance->isActive);
    EXPECT_TRUE(game::GameplayUIInfoPanelController::instance->isDragPanelActive);
    EXPECT_TRUE(IsLive(CameraManager::CamType::Drag));

    // Aims one unit above the area's origin. The result is an offset in pixels from the press, not
    // a point on the screen.
    const Vector2 pull = PullToward(opposingAreas[0]->transform().position() + Vector3{0, 1, 0});
    Pull(pull);
    const float width = float(test.platform().ScreenSize().x);
    const float pullWidths = engine::Magnitude(pull) / width;
    // The reverse of the mapping in PullToward: speed grows in a straight line from the minimum at
    // no pull to the maximum at maxPullDistance, with the pull measured in screen widths. A pull
    // of 540 pixels on the 1080 wide screen counts as 0.5.
    const float speed = Aim().minLaunchSpeed +
                        (Aim().maxLaunchSpeed - Aim().minLaunchSpeed) * pullWidths / Aim().maxPullDistance;
    EXPECT_NEAR(Aim().currentLaunchSpeed, speed, 0.05f);
    EXPECT_NEAR(CameraManager::instance->targetDistance, pullWidths, 1e-3f);
    const Vector3 muzzle = Aim().LiveSquad().front()->characterVisual->bulletSpawnPos->position();
    const float c = std::sqrt(0.5f);
    for (int i = 0; i < Aim().indicatorsCount; ++i) {
        SCOPED_TRACE(i);
        const float t = float(i) * Aim().timeStep;
        ASSERT_TRUE(Aim().indicators[size_t(i)]->activeSelf());
        // Each dot lies where a bullet launched at 45 degrees would be after t seconds, in the
        // plane z = 0. Dot 0 has t = 0 and sits on the muzzle itself. With a speed of 10 and t =
        // 0.1 a dot is 0.707 to the right and 0.707 - 0.049 = 0.658 above it.
        testing_support::ExpectNear(
            Aim().indicators[size_t(i)]->transform().position(),
            {muzzle.x + t * speed * c, muzzle.y + t * speed * c - 0.5f * 9.81f * t * t, 0.0f}, 0.05f);
    }

    test.Release();
    const std::vector<game::BulletController*> bullets = Bullets();
    // Asserted before the loop, because a loop over an empty list would pass without checking a
    // single bullet.
    ASSERT_EQ(bullets.size(), 3u);
    for (game::BulletController* bullet : bullets) {
        EXPECT_EQ(bullet->bulletSO, Kind("CopRookie")->bulletSO);
        EXPECT_TRUE(bullet->isPlayerBullet);
        // The spread changes the speed of each bullet by up to 2 percent, so the check is on the
        // ratio. With the extra 0.01 of slack, a launch speed of 10 accepts bullets between 9.7
        // and 10.3.
        const float ratio = engine::Magnitude(bullet->rb->velocity) / Aim().currentLaunchSpeed;
        EXPECT_GE(ratio, 0.98f - 0.01f);  // one frame of gravity on top of the spread
        EXPECT_LE(ratio, 1.02f + 0.01f);
    }
    EXPECT_FALSE(Aim().isActive);
    EXPECT_FALSE(Aim().indicators.front()->activeSelf());
    // The arc just fired moves to the second set of dots, so the player can compare the next pull
    // with it while the live set is hidden.
    EXPECT_TRUE(Aim().previousIndicators.front()->activeSelf());
    EXPECT_TRUE(IsLive(CameraManager::CamType::Bullet));
    EXPECT_FALSE(game::ShootTimerPanelController::instance->isActive);
    EXPECT_FALSE(game::GameplayUIInfoPanelController::instance->isDragPanelActive);

    // Looks 0.2 s before the pass is due and then 0.1 s after it. The final count of 2 is turn one
    // plus this single pass.
    test.RunSeconds(game::ShootManager::TURN_CHANGE_SECONDS - 0.2);
    EXPECT_EQ(Turns().currentTurn, TurnType::Player);
    test.RunSeconds(0.3);
    EXPECT_EQ(Turns().currentTurn, TurnType::Enemy);
    EXPECT_EQ(TurnChanges(), 2);
}

// The squad is stored at the select tap, so units can die between the tap and the release. Aim and
// fire have to go by LiveSquad, which leaves the dead out, and not by the stored list.
TEST_F(BattleTurnTest, UnitsKilledAfterTheSelectTapNeitherAimNorFire) {
    game::PlayerCharacterAreaController& area = *playerAreas[0];
    Place(area, "CopRookie", 3);
    PlaceOpposing(0, "ProRookie", 4);
    StartFight(TurnType::Player);
    TapSelect(area);
    game::CharController& first = *Aim().playerCharacterControllers.front();
    // 1000 damage serves as a sure kill throughout these tests. After this line `first` is only
    // compared by address, never read.
    first.healthController->TakeDamage(1000.0f);

    Pull(PullToward(opposingAreas[0]->transform().position()));
    const Vector3 secondMuzzle = Aim().LiveSquad().front()->characterVisual->bulletSpawnPos->position();
    EXPECT_NE(&first, Aim().LiveSquad().front());
    // The arc has to start at the muzzle of the next unit alive, since the front one of the stored
    // list is dead. Dot 0 is the one to check because it lies on the muzzle whatever the speed.
    testing_support::ExpectNear(Aim().indicators.front()->transform().position(),
                                {secondMuzzle.x, secondMuzzle.y, 0.0f}, 1e-3f);
    test.Release();
    // Three units were placed and one was killed, which leaves two bullets.
    EXPECT_EQ(Bullets().size(), 2u);
}

// With nobody left to fire, the release takes another path: it ends the shot time and passes the
// turn at once, without the wait that follows a real shot.
TEST_F(BattleTurnTest, ASquadKilledBeforeTheReleaseEndsTheShotTimeAndPassesTheTurnOnce) {
    game::PlayerCharacterAreaController& area = *playerAreas[0];
    Place(area, "CopRookie", 2);
    Place(*playerAreas[1], "CopGrenadier", 2);  // the round goes on
    PlaceOpposing(0, "ProRookie", 4);
    StartFight(TurnType::Player);
    TapSelect(area);
    int timeOver = 0;
    game::ShootTimerPanelController::instance->ShootTimerFinishedEvent.AddListener([&] { ++timeOver; });
    for (const auto& unit : Aim().playerCharacterControllers) unit->healthController->TakeDamage(1000.0f);

    // A fixed offset, because PullToward needs a live unit to take the muzzle from and fails the
    // test when the squad is empty.
    Pull({-200, -200});
    EXPECT_FALSE(Aim().indicators.front()->activeSelf());
    test.Release();
    EXPECT_TRUE(Bullets().empty());
    EXPECT_EQ(timeOver, 1);
    // Checked straight after the release, with no time run in between, so a pass that came only
    // after the usual delay would fail here.
    EXPECT_EQ(Turns().currentTurn, TurnType::Enemy);
    EXPECT_EQ(TurnChanges(), 2);
    test.RunSeconds(game::ShootManager::TURN_CHANGE_SECONDS + 0.5);
    EXPECT_EQ(Turns().turnCount, 2);  // the opposing side still aims: nothing else passed the turn
}

// Listeners of the event must still find the player's turn running. The listener therefore records
// the turn at the moment of the event; it would read Enemy if the turn passed first, and stay None
// if the event never came.
TEST_F(BattleTurnTest, WhenTheShotTimeRunsOutItsEventComesFirstThenTheTurnPasses) {
    game::PlayerCharacterAreaController& area = *playerAreas[0];
    Place(area, "CopRookie", 3);
    PlaceOpposing(0, "ProRookie", 4);
    StartFight(TurnType::Player);
    TapSelect(area);
    game::ShootTimerPanelController& timer = *game::ShootTimerPanelController::instance;
    TurnType turnAtEvent = TurnType::None;
    timer.ShootTimerFinishedEvent.AddListener([&] { turnAtEvent = Turns().currentTurn; });
    Pull({-150, -150});

    ASSERT_TRUE(test.RunUntil([&] { return timer.selectionTimer > timer.showIndicatorDuration - 0.2f; }));
    EXPECT_EQ(timer.timerPanel->localScale().x, 0.0f);  // silent at first
    // 0.7 s past the threshold the panel has had time to grow to nearly full size, and the slider
    // has already fallen below half.
    ASSERT_TRUE(test.RunUntil([&] { return timer.selectionTimer > timer.showIndicatorDuration + 0.7f; }));
    EXPECT_GT(timer.timerPanel->localScale().x, 0.9f);
    EXPECT_LT(timer.timerSlider->value(), 0.5f);
    ASSERT_TRUE(test.RunUntil([&] { return Turns().currentTurn == TurnType::Enemy; }, 60 * 6));
    EXPECT_EQ(turnAtEvent, TurnType::Player);
    EXPECT_EQ(timer.timerPanel->localScale().x, 0.0f);
    EXPECT_FALSE(Aim().isActive);
    EXPECT_FALSE(Aim().indicators.front()->activeSelf());
    // The finger was still down when the time ran out, so lifting it now must not fire a late
    // shot.
    test.Release();
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(BattleTurnTest, TheArrowShowsOnlyWhileAimingGrowsWithTheDragAndEveryReleaseHidesIt) {
    auto& arrow = *engine::FindObjectOfType<game::DirectionIndicatorArrowUIController>();
    game::PlayerCharacterAreaController& area = *playerAreas[0];
    Place(area, "CopRookie", 3);
    PlaceOpposing(0, "ProRookie", 4);
    StartFight(TurnType::Player);
    // The press below has to land in the player's settled view; the only thing that may keep the
    // arrow hidden is that no squad is chosen yet.
    WaitForView();
    Pull({-300, 0});  // before a squad is chosen
    EXPECT_FALSE(arrow.stickBG->gameObject().activeSelf());
    test.Release();

    TapSelect(area);
    const float width = float(test.platform().ScreenSize().x);
    // Three quarters of the width is 810 pixels, so the finger ends at x = 540 - 810 = -270, past
    // the left edge.
    Pull({-0.75f * width, 0});
    EXPECT_TRUE(arrow.stickBG->gameObject().activeSelf());
    EXPECT_NEAR(arrow.stickImg->sizeDelta().x, 52.5f, 0.1f);
    // A pull straight to the left may come back as 180 or -180 degrees, which are the same
    // direction, hence the absolute value.
    EXPECT_NEAR(std::fabs(arrow.stickImg->localEulerAngles().z), 180.0f, 0.1f);
    test.Release();
    EXPECT_FALSE(arrow.stickBG->gameObject().activeSelf());

    // Destroyed, it leaves the touch events.
    game::InputManager& input = *game::InputManager::instance;
    // Taken just before the destruction, so the drop of one can only be the arrow's own listener.
    // The frame run afterwards lets the destruction take effect.
    const size_t listening = input.TouchEndEvent.Count();
    engine::Object::Destroy(arrow.gameObject());
    test.RunFrames(1);
    EXPECT_EQ(input.TouchEndEvent.Count(), listening - 1);
}

// Areas 0 and 2 both have units, so picking the last available area differs from picking the
// first. StartFight returns as soon as the turn is the opposing side's, which is where the two
// frames are counted from.
TEST_F(BattleTurnTest, OnItsTurnTheOpposingSideFiresFromTheLastAvailableAreaTwoFramesIn) {
    Place(*playerAreas[0], "CopRookie", 3);
    PlaceOpposing(0, "ProRookie", 2);
    PlaceOpposing(2, "ProGrenadier", 3);
    StartFight(TurnType::Enemy);
    game::EnemyShootHandler& side = *game::EnemyShootHandler::instance;
    test.RunFrames(1);
    for (auto* area : opposingAreas) EXPECT_FALSE(area->isSelected);
    test.RunFrames(1);
    game::EnemyCharacterAreaController* last = nullptr;
    // Walks the handler's own list and not opposingAreas, because "last" refers to the handler's
    // order and the scene search need not return the areas in the same one.
    for (const auto& area : side.enemyCharacterAreas) {
        if (area->isAvaiableForShooting) last = area.Get();
    }
    ASSERT_NE(last, nullptr);
    for (auto* area : opposingAreas) EXPECT_EQ(area->isSelected, area == last) << area->gameObject().name;
    EXPECT_TRUE(IsLive(CameraManager::CamType::Drag));
    // The choice between a hit and a miss is made when the area is selected, once per turn. Either
    // result will do, as the draw isn't scripted here.
    EXPECT_EQ(side.missCount + side.hitCount, 1);

    test.RunSeconds(game::EnemyCharacterAreaController::AIM_SECONDS + 0.05);
    const std::vector<game::BulletController*> bullets = Bullets();
    EXPECT_EQ(int(bullets.size()), last->GetOwnedCharsCount());
    for (game::BulletController* bullet : bullets) {
        EXPECT_FALSE(bullet->isPlayerBullet);
        EXPECT_FLOAT_EQ(bullet->damage, last->damage);
    }
    EXPECT_TRUE(IsLive(CameraManager::CamType::Bullet));
    test.RunSeconds(game::ShootManager::TURN_CHANGE_SECONDS - 0.2);
    EXPECT_EQ(Turns().currentTurn, TurnType::Enemy);
    test.RunSeconds(0.3);
    EXPECT_EQ(Turns().currentTurn, TurnType::Player);
}

// The squad dies after it was selected but before it fires. The area must still hand over to the
// bullet camera and start the usual countdown, or the turn would never pass.
TEST_F(BattleTurnTest, AnOpposingSquadKilledDuringItsAimFiresNothingAndTheTurnStillPassesOnce) {
    Place(*playerAreas[0], "CopRookie", 3);
    PlaceOpposing(0, "ProRookie", 2);
    PlaceOpposing(2, "ProGrenadier", 2);
    StartFight(TurnType::Enemy);
    test.RunFrames(2);
    game::EnemyCharacterAreaController* shooter = nullptr;
    for (auto* area : opposingAreas) {
        if (area->isSelected) shooter = area;
    }
    ASSERT_NE(shooter, nullptr);
    std::vector<game::CharController*> squad;
    // Copied to plain pointers before the killing starts, so the loop below doesn't walk
    // ownedChars while deaths may be changing it.
    for (const auto& unit : shooter->ownedChars) squad.push_back(unit.Get());
    for (game::CharController* unit : squad) unit->healthController->TakeDamage(1000.0f);

    test.RunSeconds(game::EnemyCharacterAreaController::AIM_SECONDS + 0.05);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_TRUE(game::ShootManager::instance->isBulletCamActive);
    // Taken after the aim has ended and before the countdown runs out, so the one change expected
    // below is the pass itself.
    const int changes = TurnChanges();
    test.RunSeconds(game::ShootManager::TURN_CHANGE_SECONDS + 0.1);
    EXPECT_EQ(Turns().currentTurn, TurnType::Player);
    EXPECT_EQ(TurnChanges(), changes + 1);
}

TEST_F(BattleTurnTest, ASideWithNoAreaAbleToActPassesTheTurnTwoSecondsLater) {
    // The player's only squad rests after its shot; the opposing side has nobody at all.
    Place(*playerAreas[0], "CopGrenadier", 2);
    // Both cases use the same scene, the same squad and the same flag, which is why the flag is
    // set again on each round of the loop.
    for (const TurnType first : {TurnType::Player, TurnType::Enemy}) {
        SCOPED_TRACE(first == TurnType::Player ? "the player's turn" : "the opposing turn");
        playerAreas[0]->areCharactersSelected = true;  // fired last turn
        StartFight(first);
        const int changes = TurnChanges();
        // The pass is due after 2 s: at 1.9 s the turn must still stand, at 2.1 s it must be gone.
        test.RunSeconds(1.9);
        EXPECT_EQ(Turns().currentTurn, first);
        test.RunSeconds(0.2);
        EXPECT_NE(Turns().currentTurn, first);
        EXPECT_EQ(TurnChanges(), changes + 1);
        // Sets the turn back to None for the next case. StartFight waits until the turn is no
        // longer None, so with a turn left over it would return at once without a new draw.
        Turns().StopTurnCycle();
    }
}

// The round is decided by a count of the player's units and not by a shot, so no area may be
// selected and the report arrives REPORT_DELAY later.
TEST_F(BattleTurnTest, AnOpposingTurnWithNoPlayerUnitsCountsThePlayerOutWithoutATurnChange) {
    PlaceOpposing(0, "ProRookie", 2);
    StartFight(TurnType::Enemy);
    test.RunFrames(2);
    EXPECT_EQ(game::FightManager::instance->playerCharacterCount, 0);
    for (auto* area : opposingAreas) EXPECT_FALSE(area->isSelected);
    test.RunSeconds(game::FightManager::REPORT_DELAY + 0.05);
    EXPECT_EQ(RoundsDecided(), 1);
    EXPECT_EQ(TurnChanges(), 2);  // turn 1, then the round's end
    EXPECT_EQ(Turns().currentTurn, TurnType::None);
}

// At a round's end every wait of the cycle is dropped: those the Part lets run on (the 2 s passes
// and the opposing aim) would otherwise start a new cycle behind the result panel.
TEST_F(BattleTurnTest, AtARoundsEndNoPendingPassCountdownOrAimChangesTheTurnAgain) {
    // One value for each kind of wait that can be running when a round ends. The two passes come
    // first because they depend on a side having nobody on the field, and the later cases place
    // units for both sides.
    enum class Pending { PlayerPass, OpposingPass, OpposingAim, Countdown, ReadyRoutine };
    for (const Pending pending : {Pending::PlayerPass, Pending::OpposingPass, Pending::OpposingAim,
                                  Pending::Countdown, Pending::ReadyRoutine}) {
        SCOPED_TRACE(int(pending));
        // The scene is shared by all five cases, so a squad left resting by an earlier one would
        // keep the player's side from acting in the next.
        for (auto* area : playerAreas) area->areCharactersSelected = false;
        switch (pending) {
            case Pending::PlayerPass:
                StartFight(TurnType::Player);  // no squad on the field: a pass
                break;
            case Pending::OpposingPass:
                Place(*playerAreas[0], "CopRookie", 2);
                StartFight(TurnType::Enemy);  // no opposing unit: a pass
                break;
            case Pending::OpposingAim:
                Place(*playerAreas[0], "CopRookie", 2);
                PlaceOpposing(1, "ProRookie", 2);
                StartFight(TurnType::Enemy);
                test.RunFrames(2);
                ASSERT_TRUE(opposingAreas[1]->isSelected);
                break;
            case Pending::Countdown:
                Place(*playerAreas[0], "CopRookie", 2);
                PlaceOpposing(1, "ProRookie", 2);
                StartFight(TurnType::Enemy);
                // Goes past the end of the aim, so the shots have been fired and the wait still
                // running is the countdown to the next turn.
                test.RunSeconds(game::EnemyCharacterAreaController::AIM_SECONDS + 0.2);
                ASSERT_TRUE(game::ShootManager::instance->isBulletCamActive);
                break;
            // Here the round ends while the banner is still showing, before any side has been
            // drawn.
            case Pending::ReadyRoutine:
                Turns().PlayerReadyToFight();
                Turns().EnemyReadyToFight();
                break;
        }
        // Short enough to stay inside the 2 s passes and the 4 s banner, so those waits are still
        // pending when the round ends.
        test.RunSeconds(0.5);
        const int decided = RoundsDecided();
        game::SectionManager::instance->RoundFinishedEvent.Raise();
        // Read after the event and not before, since ending the round is itself reported as a turn
        // change. Only changes later than that one count against the test.
        const int changes = TurnChanges();
        // Longer than the 4 s of the banner and the 2 s of a pass, so a wait that survived would
        // have run out and shown itself by now.
        test.RunSeconds(6.0);
        EXPECT_EQ(Turns().currentTurn, TurnType::None);
        EXPECT_EQ(TurnChanges(), changes);
        EXPECT_EQ(RoundsDecided(), decided + 1);
        EXPECT_TRUE(Bullets().empty());
    }
}

TEST_F(BattleTurnTest, StopTurnCycleEndsTheCycleAndLaterChangesAreIgnored) {
    Place(*playerAreas[0], "CopRookie", 2);
    PlaceOpposing(1, "ProRookie", 2);
    StartFight(TurnType::Enemy);
    test.RunFrames(2);
    ASSERT_TRUE(opposingAreas[1]->isSelected);
    // Opened by hand during the opposing turn, so that finding it closed below is the work of
    // StopTurnCycle.
    game::GameplayUIInfoPanelController::instance->OpenSelectPanel();

    Turns().StopTurnCycle();
    test.RunSeconds(0.6);
    EXPECT_FALSE(game::GameplayUIInfoPanelController::instance->selectPanel->gameObject().activeSelf());
    EXPECT_FALSE(game::GameplayUIInfoPanelController::instance->dragShootPanel->gameObject().activeSelf());
    EXPECT_EQ(Turns().currentTurn, TurnType::None);
    EXPECT_EQ(Turns().turnCount, 0);
    EXPECT_FALSE(Turns().isPlayerReadyToFight || Turns().isEnemyReadyToFight);
    const int changes = TurnChanges();
    // A change asked for with no cycle running must do nothing except write one line to the log,
    // which the count at the end confirms.
    Turns().ChangedTurn();
    test.RunSeconds(8.0);
    EXPECT_EQ(TurnChanges(), changes);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_EQ(test.log().CountContaining(game::GameTurnManager::IGNORED_CHANGE_LINE), 1);
    // The cycle comes back only with a new round's ready routine.
    StartFight(TurnType::Player);
    // The count starts from 1 again because stopping the cycle set it to 0.
    EXPECT_EQ(Turns().turnCount, 1);
}

}  // namespace
