#pragma once
// The battle scene with what a round's fight needs at hand: placing the player's picks through
// fingers, standing both sides ready, waiting for the camera to settle, tapping an area's select
// button and pulling the aim on the screen toward a point of the field.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/Assets.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Find.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/battle/aiming/DragManager.h"
#include "game/battle/areas/PlayerCharacterAreaController.h"
#include "game/battle/characters/CharController.h"
#include "game/battle/characters/CharacterVisualController.h"
#include "game/battle/data/CharacterSO.h"
#include "game/battle/opponent/EnemyCharacterAreaController.h"
#include "game/battle/selection/CharacterSellectionPopup.h"
#include "game/battle/spawning/EnemyCharacterSpawner.h"
#include "game/battle/spawning/PlayerCharacterSpawner.h"
#include "game/battle/turns/GameTurnManager.h"
#include "tests/content/BattleSceneTest.h"
#include "tests/support/ScriptedRandom.h"

namespace battle_test {

using TurnType = game::GameTurnManager::TurnType;

class BattleTurnScene : public BattleSceneTest {
protected:
    static game::CharacterSO* Kind(const std::string& name) {
        return content::Assets::Get().FindCharacter(name);
    }
    static game::GameTurnManager& Turns() { return *game::GameTurnManager::instance; }
    static game::DragManager& Aim() { return *game::DragManager::instance; }

    engine::Camera& Camera() { return *test.world().GetSystem<engine::RenderSystem>().MainCamera(); }
    engine::Vector2 OnScreen(const engine::Vector3& world) {
        return engine::Vector2(Camera().WorldToScreenPoint(world));
    }

    // A pick of the card selection, placed by a drag on the area's field.
    void Place(game::PlayerCharacterAreaController& area, const std::string& kind, int count) {
        game::CharacterSellectionPopup::instance->SelectedEvent.Raise(Kind(kind), count);
        const engine::Vector2 from = OnScreen(area.transform().position());
        test.Drag(from, from + engine::Vector2{0, 260}, 12);
        test.RunSeconds(0.15 * count + 0.3);
    }

    // The opposing lineup at once: `count` units of `kind` in opposing area `index`.
    void PlaceOpposing(int index, const std::string& kind, int count) {
        game::EnemyCharacterSpawner::instance->SpawnCharacterForLoadAgain(Kind(kind), count,
                                                                          opposingAreas[size_t(index)]);
    }

    // Both sides report ready; the first turn, 4 s later, goes to `first`.
    void StartFight(TurnType first) {
        Turns().PlayerReadyToFight();
        Turns().EnemyReadyToFight();
        test.RunSeconds(game::GameTurnManager::ROUND_BANNER_SECONDS - 0.1);
        testing_support::ScriptedRandom side({first == TurnType::Player ? 0.9 : 0.1});
        ASSERT_TRUE(test.RunUntil([&] { return Turns().currentTurn != TurnType::None; }, 30));
    }

    void WaitForView() {
        auto* brain = Camera().gameObject().GetComponent<engine::CameraBrain>();
        test.RunFrames(2);
        ASSERT_TRUE(test.RunUntil([&] { return !brain->IsBlending(); }, 600));
    }

    // Taps the area's select button once the player's view has settled.
    void TapSelect(game::PlayerCharacterAreaController& area) {
        WaitForView();
        test.RunSeconds(0.3);  // the button's pop-in
        ASSERT_TRUE(area.button->gameObject().activeInHierarchy()) << area.gameObject().name;
        test.Tap(OnScreen(area.button->transform().position()));
        WaitForView();
    }

    // Where a press on the battle screen starts the pull: over open ground.
    static constexpr engine::Vector2 PULL_START{540, 900};

    // The pull (in pixels from the press) that sends the squad's first live unit's bullet along
    // 45 degrees through `target`.
    engine::Vector2 PullToward(const engine::Vector3& target) {
        const game::DragManager& aim = Aim();
        const std::vector<game::CharController*> squad = aim.LiveSquad();
        EXPECT_FALSE(squad.empty());
        if (squad.empty()) return {0, 0};
        const engine::Vector3 muzzle = squad.front()->characterVisual->bulletSpawnPos->position();
        const float c = std::sqrt(0.5f);
        const engine::Vector3 start = muzzle + engine::Vector3(c, c, 0);
        const float dx = target.x - start.x;
        const float dy = target.y - start.y;
        const float g = std::fabs(engine::Physics::gravity.y);
        const float speed = std::sqrt(g * dx * dx / (2.0f * c * c * (dx - dy)));
        const float share = (speed - aim.minLaunchSpeed) / (aim.maxLaunchSpeed - aim.minLaunchSpeed);
        const float pull = std::clamp(share, 0.0f, 1.0f) * aim.maxPullDistance;
        const float width = float(test.platform().ScreenSize().x);
        return engine::Vector2{-c, -c} * pull * width;
    }

    // Presses and pulls in `steps` frames, leaving the finger down.
    void Pull(engine::Vector2 pull, int steps = 10) {
        test.Press(PULL_START);
        for (int i = 1; i <= steps; ++i) test.Move(PULL_START + pull * (float(i) / float(steps)));
    }

    // A player's turn up to the release: the last squad that can act is selected and pulls
    // toward the opposing area with the most units, the finger still down. False when every
    // squad rests (the turn passes by itself) or the turn is gone meanwhile.
    bool AimAtTheFullestArea() {
        game::PlayerCharacterAreaController* shooter = nullptr;
        test.RunFrames(3);
        for (auto* area : playerAreas) {
            if (area->button->gameObject().activeSelf()) shooter = area;
        }
        if (!shooter) return false;
        TapSelect(*shooter);
        if (Turns().currentTurn != TurnType::Player) return false;
        game::EnemyCharacterAreaController* target = nullptr;
        for (auto* area : opposingAreas) {
            if (!target || area->GetOwnedCharsCount() > target->GetOwnedCharsCount()) target = area;
        }
        Pull(PullToward(target->transform().position() + engine::Vector3{0, 1, 0}));
        return true;
    }

    int TurnChanges() const { return turnChanges_; }

    void SetUp() override {
        BattleSceneTest::SetUp();
        game::GameTurnManager::instance->TurnChangedEvent.AddListener(
            [this](TurnType, int) { ++turnChanges_; });
    }

private:
    int turnChanges_ = 0;
};

}  // namespace battle_test
