#pragma once
// The battle scene loaded as the game loads it, with the run's statics back at their start (no
// side chosen, the leaderboard store and the saved deck read anew), and a player's gestures on
// its screens: the side tap, card taps and placement drags.

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "game/battle/areas/PlayerCharacterAreaController.h"
#include "game/battle/data/TroopDatabaseSO.h"
#include "game/battle/selection/CharSlotController.h"
#include "game/battle/selection/CharacterSellectionPopup.h"
#include "game/battle/sides/ChoosingSideManager.h"
#include "game/framework/core/GameEvents.h"
#include "game/home/leaderboard/LeaderboardManager.h"
#include "tests/content/BattleTurnScene.h"
#include "tests/support/SceneQueries.h"

namespace battle_test {

class BattleFlowTest : public BattleTurnScene {
protected:
    void SetUp() override {
        game::ChoosingSideManager::SetSide(game::CharType::None, "");
        game::LeaderboardManager::ResetForTests();
        game::TroopDatabaseSO::ResetDataFileForTests();
        keepOpeningScreens = true;
        if (!fromEntryScene) KeepGameEvents();
        BattleTurnScene::SetUp();
    }

    // The analytics sender, which the entry scene leaves behind for the rest of the run.
    static void KeepGameEvents() {
        if (game::GameEvents::instance) return;
        engine::ConstructionScope scope;
        engine::GameObject& events = engine::GameObject::Create("GameEvents");
        events.AddComponent<game::GameEvents>();
        engine::DontDestroyOnLoad(events);
    }

    static double Now() { return engine::Time::timeAsDouble(); }

    // An object of the loaded scene; the test stops when there is none.
    static engine::GameObject& Named(const std::string& name) {
        engine::GameObject* object = testing_support::FindObjectNamed(name);
        if (!object) {
            ADD_FAILURE() << "no object named " << name;
            std::abort();
        }
        return *object;
    }
    void TapOn(const engine::GameObject& object) { test.Tap(testing_support::ScreenCentre(object)); }

    // Waits for the side screen to settle, then taps the side's panel.
    void ChooseSide(game::CharType side) {
        test.RunSeconds(1.0);
        TapOn(Named(side == game::CharType::Cops ? "CopSideButton" : "ProSideButton"));
    }

    static game::CharacterSellectionPopup& Selection() { return *game::CharacterSellectionPopup::instance; }

    // What the VS panel's routine does once the roll is over.
    void StartSelection(game::CharType side) {
        game::ChoosingSideManager::SetSide(side, "");
        Selection().SetCharacterData();
        Selection().ShowCharacterSelectionPanel();
    }

    // Runs until every card of the deal takes taps.
    bool WaitForTappableCards() {
        return test.RunUntil([] {
            const auto& slots = Selection().slots;
            if (slots.empty()) return false;
            for (const auto& slot : slots) {
                if (!slot || !slot->button->interactable) return false;
            }
            return true;
        });
    }
    void TapCard(size_t index) { TapOn(Selection().slots.at(index)->gameObject()); }

    // A drag on the area's field that places the pick waiting there.
    void PlaceOn(const game::PlayerCharacterAreaController& area) {
        const engine::Vector2 from = OnScreen(area.transform().position());
        test.Drag(from, from + engine::Vector2{0, 260}, 12);
    }

    // Runs `play` for each side, the second on a fresh scene, with the side's name ("cops_" or
    // "pros_") for what it records.
    void ForEitherSide(const std::function<void(game::CharType side, const std::string& prefix)>& play) {
        for (const game::CharType side : {game::CharType::Cops, game::CharType::Pros}) {
            SCOPED_TRACE(int(side));
            if (side == game::CharType::Pros) SetUp();
            play(side, side == game::CharType::Cops ? "cops_" : "pros_");
        }
    }

    // A player's turn of a round played from `side`: a squad of three in the player's first
    // area, four in each opposing area, every opposing squad resting as after its shot, and the
    // turn's banner just opening.
    void StartTurnWithTheOppositionResting(game::CharType side) {
        HideOpeningScreens();
        game::ChoosingSideManager::SetSide(side, "");
        game::ChoosingSideUIManager::instance->CharSellectedEvent.Raise(side);
        const bool cops = side == game::CharType::Cops;
        Place(*playerAreas[0], cops ? "CopRookie" : "ProRookie", 3);
        for (int i = 0; i < 3; ++i) PlaceOpposing(i, cops ? "ProRookie" : "CopRookie", 4);
        StartFight(TurnType::Player);
        for (game::EnemyCharacterAreaController* opposing : opposingAreas) {
            opposing->coolDownPanel->gameObject().SetActive(true);
            opposing->cooldownText->text = "2 turn";
        }
    }

    // With the finger down at PULL_START, pulls toward opposing area `index` and lets the
    // drag camera settle.
    void HoldPullTowardOpposing(size_t index) {
        const engine::Vector2 pull =
            PullToward(opposingAreas[index]->transform().position() + engine::Vector3{0, 1, 0});
        for (int step = 1; step <= 10; ++step) test.Move(PULL_START + pull * (float(step) / 10.0f));
        test.RunSeconds(1.0);
    }

    // The round's five picks: each deal's last card, placed on the area that takes its kind;
    // `beforeDrag` runs before each placement drag.
    void PickTheRound(const std::function<void()>& beforeDrag = {}) {
        while (!Turns().isPlayerReadyToFight) {
            ASSERT_TRUE(
                test.RunUntil([] { return Turns().isPlayerReadyToFight || !Selection().slots.empty(); },
                              600));  // ten seconds
            if (Turns().isPlayerReadyToFight) break;
            ASSERT_TRUE(WaitForTappableCards());
            const size_t slot = Selection().slots.size() - 1;
            game::CharacterSO* kind = Selection().slots[slot]->characterSO;
            TapCard(slot);
            game::PlayerCharacterAreaController* home = nullptr;
            for (auto* area : playerAreas) {
                if (area->isAreaHasCharacter && area->characterSO == kind) home = area;
            }
            if (home) continue;  // joined its area inside the tap
            for (auto* area : playerAreas) {
                if (!area->isAreaHasCharacter && !home) home = area;
            }
            test.RunSeconds(0.3);  // the cards shrink away
            if (beforeDrag) beforeDrag();
            PlaceOn(*home);
        }
    }
};

}  // namespace battle_test
