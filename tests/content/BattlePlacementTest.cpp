/*
 * Plays the player's side through simulated fingers and checks where squads end up. A pick is
 * raised as an event with a kind and a count; if the kind is new, the free areas open and a long
 * enough drag on one places the squad, whose units then arrive over time. The fixture counts
 * placements through the spawner's event and turns world positions into screen pixels for drags
 * and taps. The last two tests place a squad before starting the round, because the cool-down and
 * the recorded lineup both depend on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Assets.h"
#include "content/scenes/battle/BattleField.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/battle/areas/CharacterPlaceHandler.h"
#include "game/battle/areas/FieldSpawnInputHandler.h"
#include "game/battle/areas/PlayerCharacterAreaController.h"
#include "game/battle/characters/CharController.h"
#include "game/battle/characters/CharacterHealthController.h"
#include "game/battle/data/CharacterSO.h"
#include "game/battle/hud/ShootTimerPanelController.h"
#include "game/battle/round/SectionManager.h"
#include "game/battle/selection/CharacterSellectionPopup.h"
#include "game/battle/spawning/PlayerCharacterSpawner.h"
#include "game/battle/turns/GameTurnManager.h"
#include "tests/content/BattleSceneTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using engine::Vector2;
using game::CharacterSO;
using game::PlayerCharacterAreaController;

class BattlePlacementTest : public battle_test::BattleSceneTest {
protected:
    void SetUp() override {
        // The base goes first, because the areas and the spawner used below belong to the scene it
        // sets up.
        BattleSceneTest::SetUp();
        areas = playerAreas;
        ASSERT_EQ(areas.size(), 3u);
        // This counts raises of the event, not squads on the field: a pick that joins its own kind
        // and a pick that no area can take raise it too.
        game::PlayerCharacterSpawner::instance->CharactersSpawnedEvent.AddListener([this] { ++placements; });
    }

    static CharacterSO* Kind(const std::string& name) { return content::Assets::Get().FindCharacter(name); }
    static void Pick(CharacterSO* kind, int count) {
        game::CharacterSellectionPopup::instance->SelectedEvent.Raise(kind, count);
    }

    // Where a point of the world is on the screen, in pixels from the bottom-left.
    Vector2 OnScreen(const engine::Vector3& world) {
        // The result holds for the camera as it is now, so callers convert a position just before
        // they touch it. The conversion to Vector2 drops the depth.
        engine::Camera* camera = test.world().GetSystem<engine::RenderSystem>().MainCamera();
        return Vector2(camera->WorldToScreenPoint(world));
    }
    Vector2 AreaOnScreen(const PlayerCharacterAreaController& area) {
        return OnScreen(area.transform().position());
    }

    // An area is open while the object that carries its drag input is active.
    bool IsOpen(const PlayerCharacterAreaController& area) {
        return area.fieldSpawnInput->gameObject().activeSelf();
    }
    // Drags on an area's surface from its middle by `offset` pixels.
    void DragOn(const PlayerCharacterAreaController& area, Vector2 offset) {
        const Vector2 from = AreaOnScreen(area);
        test.Drag(from, from + offset, 12);
    }

    static game::GameTurnManager& Turns() { return *game::GameTurnManager::instance; }
    // Both sides report ready; 4 s later the round's first turn begins, the opposing side's
    // (draws of 0), whatever else has drawn from the generator before.
    void StartRound() {
        Turns().PlayerReadyToFight();
        Turns().EnemyReadyToFight();
        // Created after the ready calls and alive through the wait, so it covers the draw that
        // picks the first side; it goes out of scope on return.
        testing_support::ScriptedRandom opposingFirst({});
        ASSERT_TRUE(
            test.RunUntil([] { return Turns().currentTurn != game::GameTurnManager::TurnType::None; }));
    }
    // Lets the turns pass by themselves (no side can shoot) until the player's comes round again,
    // and waits out the select buttons' animations.
    void UntilThePlayersNextTurn() {
        using TurnType = game::GameTurnManager::TurnType;
        // When the player's turn is already running it has to end first, or the wait below would
        // return at once with that same turn.
        if (Turns().currentTurn == TurnType::Player) {
            ASSERT_TRUE(test.RunUntil([] { return Turns().currentTurn == TurnType::Enemy; }));
        }
        ASSERT_TRUE(test.RunUntil([] { return Turns().currentTurn == TurnType::Player; }));
        test.RunSeconds(0.3);
    }

    std::vector<PlayerCharacterAreaController*> areas;
    int placements = 0;
};

TEST_F(BattlePlacementTest, ANewKindOpensTheFreeAreasAndADragPastTheThresholdPlacesItInThatDirection) {
    game::CharacterPlaceHandler& placement = *game::CharacterPlaceHandler::instance;
    // Empty areas are not candidates: the answer is null on an empty field, and areas[1] once a
    // squad stands there, even when asked from areas[0].
    EXPECT_EQ(placement.GetNearestPlayerArea(areas[0]->transform()), nullptr);
    Pick(Kind("CopRookie"), 4);
    for (auto* area : areas) EXPECT_TRUE(IsOpen(*area)) << area->gameObject().name;

    DragOn(*areas[1], {0, content::FIELD_DRAG_THRESHOLD * 0.5f});
    EXPECT_EQ(placements, 0);
    EXPECT_TRUE(IsOpen(*areas[1]));  // a short drag leaves the areas open

    // 260 pixels has to stay above FIELD_DRAG_THRESHOLD; a larger threshold would stop the placing
    // drags of this length in the other tests as well.
    DragOn(*areas[1], {0, 260});
    EXPECT_EQ(placements, 1);
    EXPECT_TRUE(areas[1]->isCharactersSpawnedUpward);
    EXPECT_EQ(areas[1]->characterSO, Kind("CopRookie"));
    for (auto* area : areas) EXPECT_FALSE(IsOpen(*area));
    EXPECT_EQ(areas[0]->characterSO, nullptr);  // an area that got nothing forgets the kind
    EXPECT_EQ(placement.GetNearestPlayerArea(areas[0]->transform()), areas[1]);
    EXPECT_EQ(game::CharacterPlaceHandler::instance->currentSelectedCharacter, nullptr);
    test.RunSeconds(0.6);
    ASSERT_EQ(areas[1]->GetOwnedCharsCount(), 4);
    // An upward drag seats the squad in the grid's reversed order, so the first unit takes the z
    // of the first reversed point.
    EXPECT_EQ(areas[1]->ownedChars[0]->transform().position().z,
              areas[1]->pointHandler->reversedPositions[0].z);

    Pick(Kind("CopSniper"), 2);
    DragOn(*areas[2], {0, -260});
    EXPECT_FALSE(areas[2]->isCharactersSpawnedUpward);
    EXPECT_EQ(placements, 2);
}

TEST_F(BattlePlacementTest, TwoFingersOnTwoOpenAreasPlaceThePickOnce) {
    Pick(Kind("CopRookie"), 4);
    const Vector2 first = AreaOnScreen(*areas[0]), second = AreaOnScreen(*areas[2]);
    test.Press(first, 0);
    test.Press(second, 1);
    // Both fingers are down before either moves, and their steps alternate up to 12 * 25 = 300
    // pixels, so both pass the threshold while the other is still held.
    for (int step = 1; step <= 12; ++step) {
        test.Move(first + Vector2{0, 25.0f * float(step)}, 0);
        test.Move(second + Vector2{0, 25.0f * float(step)}, 1);
    }
    test.Release(0);
    test.Release(1);
    EXPECT_EQ(placements, 1);
    // The flags must add up to exactly 1; which of the two areas wins is left open.
    EXPECT_EQ(int(areas[0]->isAreaHasCharacter) + int(areas[2]->isAreaHasCharacter), 1);
}

TEST_F(BattlePlacementTest, AKindAlreadyOnTheFieldJoinsItsAreaInsideThePickAndOpensNothing) {
    Pick(Kind("CopRookie"), 4);
    DragOn(*areas[2], {0, -260});
    // The first squad has to be complete at 4 here, or its late arrivals would blur the counts
    // below.
    test.RunSeconds(1.0);

    Pick(Kind("CopRookie"), 3);
    // The placement is counted without any drag. The area goes from 4 to 5 at once and to 4 + 3 =
    // 7 after the wait, and keeps the direction of the first drag.
    EXPECT_EQ(placements, 2);
    EXPECT_EQ(areas[2]->GetOwnedCharsCount(), 5);  // the first of the three at once
    EXPECT_FALSE(areas[2]->isCharactersSpawnedUpward);
    for (auto* area : areas) EXPECT_FALSE(IsOpen(*area));
    // A pick that joins stays selected, whereas one placed by a drag is cleared to null.
    EXPECT_EQ(game::CharacterPlaceHandler::instance->currentSelectedCharacter, Kind("CopRookie"));
    test.RunSeconds(0.5);
    EXPECT_EQ(areas[2]->GetOwnedCharsCount(), 7);
}

TEST_F(BattlePlacementTest, APickNoAreaCanTakeIsDroppedAndTheSelectionGoesOn) {
    // The kinds must differ, since a repeated kind would join its own area and leave another one
    // free.
    const char* kinds[] = {"CopRookie", "CopSniper", "CopGrenadier"};
    for (size_t i = 0; i < 3; ++i) {
        Pick(Kind(kinds[i]), 2);
        DragOn(*areas[i], {0, 260});
    }
    ASSERT_EQ(placements, 3);

    Pick(Kind("CopGunner"), 4);
    // The event is raised although nothing was placed, which is what lets the selection go on; the
    // log line and the empty unit list show that the pick was dropped.
    EXPECT_EQ(placements, 4);
    EXPECT_EQ(test.log().CountContaining("no spawn area can take"), 1);
    for (auto* area : areas) EXPECT_FALSE(IsOpen(*area));
    EXPECT_EQ(game::CharacterPlaceHandler::instance->currentSelectedCharacter, nullptr);
    EXPECT_EQ(game::PlayerCharacterSpawner::instance->GetCharControllers(Kind("CopGunner")).size(), 0u);
}

TEST_F(BattlePlacementTest, ASquadOfTurnAmountTwoSitsOutTwoPlayerTurnsAfterItWasSelected) {
    PlayerCharacterAreaController& area = *areas[0];
    Pick(Kind("CopGrenadier"), 3);
    DragOn(area, {0, 260});
    test.RunSeconds(0.5);
    StartRound();
    // The opposing side opens the round, so this leads to the player's first turn.
    UntilThePlayersNextTurn();
    ASSERT_TRUE(area.button->gameObject().activeSelf());
    test.Tap(OnScreen(area.button->transform().position()));
    EXPECT_TRUE(area.areCharactersSelected);
    EXPECT_TRUE(game::ShootTimerPanelController::instance->isActive);
    // The panel is closed and the turn passed by hand, so the test needs no volley.
    game::ShootTimerPanelController::instance->CloseTimerPanel();
    Turns().ChangedTurn();  // as the volley's countdown does

    // With the squad selected in the player's turn 1, turn 2 reads "2 turn", turn 3 reads "1 turn"
    // and turn 4 brings the button back. The opposing turns in between do not lower the number.
    const char* shown[] = {"2 turn", "1 turn"};
    for (const char* text : shown) {
        UntilThePlayersNextTurn();
        EXPECT_TRUE(area.coolDownPanel->gameObject().activeSelf());
        EXPECT_EQ(area.cooldownText->text, text);
        EXPECT_FALSE(area.button->gameObject().activeSelf());
    }
    UntilThePlayersNextTurn();
    EXPECT_FALSE(area.coolDownPanel->gameObject().activeSelf());
    EXPECT_TRUE(area.button->gameObject().activeSelf());
}

TEST_F(BattlePlacementTest, ARoundStartsWithTheLineupRecordedAtTheFirstTurnWhateverWasLost) {
    PlayerCharacterAreaController& area = *areas[1];
    Pick(Kind("CopRookie"), 4);
    DragOn(area, {0, -260});
    test.RunSeconds(0.6);
    StartRound();  // turn 1 records 4
    // A killed unit leaves the list at once, so front() is a different unit on the second pass.
    for (int i = 0; i < 2; ++i) area.ownedChars.front()->healthController->TakeDamage(1000.0f);
    ASSERT_EQ(area.GetOwnedCharsCount(), 2);

    game::SectionManager::instance->RoundFinishedEvent.Raise();
    test.RunSeconds(0.2);
    EXPECT_EQ(area.GetOwnedCharsCount(), 0);
    game::SectionManager::instance->RoundStartEvent.Raise();
    // The count is the 4 recorded at turn 1, not the 2 that survived, and it is reached without
    // running a frame.
    EXPECT_EQ(area.GetOwnedCharsCount(), 4);
    // The squad was placed with a downward drag, yet the lineup brought back at the round's start
    // is expected to stand upward.
    EXPECT_TRUE(area.isCharactersSpawnedUpward);
}

}  // namespace
