// The fight's two busiest moments in the battle scene: a volley of 30 bullets flying into a full
// opposing lineup (physics steps with trigger contacts and hit resolution, until every bullet is
// gone), and the player's pull with its trajectory preview redrawn every frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/LoadedBattle.h"
#include "content/Assets.h"
#include "engine/core/Find.h"
#include "game/battle/aiming/DragManager.h"
#include "game/battle/aiming/ShootManager.h"
#include "game/battle/areas/PlayerCharacterAreaController.h"
#include "game/battle/bullets/BulletController.h"
#include "game/battle/data/BulletSO.h"
#include "game/battle/opponent/EnemyCharacterAreaController.h"
#include "game/battle/spawning/EnemyCharacterSpawner.h"
#include "game/battle/spawning/PlayerCharacterSpawner.h"
#include "game/battle/turns/GameTurnManager.h"

namespace {

using namespace engine;

constexpr int VOLLEY_SIZE = 30;
constexpr int OPPOSING_UNITS_PER_AREA = 15;
constexpr int MAX_FLIGHT_FRAMES = 600;

// The battle scene as the game loads it, every opposing area full and its box sized, and a
// squad of the player's ready to aim.
class FightingBattle {
public:
    FightingBattle() {
        content::Assets& assets = content::Assets::Get();
        const char* opposing[3] = {"ProRookie", "ProGunner", "ProGrenadier"};
        const auto opposingAreas = FindObjectsOfType<game::EnemyCharacterAreaController>();
        for (size_t i = 0; i < 3 && i < opposingAreas.size(); ++i) {
            game::EnemyCharacterSpawner::instance->SpawnCharacterForLoadAgain(
                assets.FindCharacter(opposing[i]), OPPOSING_UNITS_PER_AREA, opposingAreas[i]);
            targets_.push_back(opposingAreas[i]->transform().position());
        }
        squadArea_ = FindObjectsOfType<game::PlayerCharacterAreaController>().front();
        squadArea_->SpawnCharacterForLoad(assets.FindCharacter("CopRookie"), 8, true);
        // The round's first turn sizes the boxes; the player's turn lets the squad aim.
        game::GameTurnManager& turns = *game::GameTurnManager::instance;
        turns.currentTurn = game::GameTurnManager::TurnType::Player;
        turns.TurnChangedEvent.Raise(game::GameTurnManager::TurnType::Player, 1);
        for (int frame = 0; frame < 30; ++frame) world().Step();  // past every pop-in
        // Bullets that hit without killing: the lineup stays full for every volley.
        harmless_ = *assets.FindBullet("RifleBullet");
        harmless_.damage = 0.0f;
    }
    World& world() { return battle_.world(); }
    HeadlessPlatform& platform() { return battle_.platform(); }
    game::PlayerCharacterAreaController& squadArea() { return *squadArea_; }

    // 30 bullets from across the player's side, each on an arc down onto one of the areas.
    void FireVolley() {
        const float g = 9.81f;
        for (int i = 0; i < VOLLEY_SIZE; ++i) {
            const Vector3 target = targets_[size_t(i) % targets_.size()] + Vector3{0.3f * float(i % 5), 1, 0};
            const Vector3 from{-4.0f - 0.5f * float(i % 6), 1.0f, -2.0f + 0.15f * float(i)};
            const float dx = target.x - from.x;
            // 45 degrees: the speed that comes down through the target's height.
            const float speed = std::sqrt(g * dx * dx / (dx - (target.y - from.y)));
            game::ShootManager::instance->Shoot(&harmless_, from, {1, 1, 0}, speed, true);
        }
        game::ShootManager::instance->ActivateBulletCamTarget();
    }
    // Steps until the volley is gone; the frames it took.
    int FlyOut() {
        int frames = 0;
        while (!FindObjectsOfType<game::BulletController>().empty() && frames < MAX_FLIGHT_FRAMES) {
            world().Step();
            ++frames;
        }
        return frames;
    }

private:
    bench_support::LoadedBattle battle_;
    std::vector<Vector3> targets_;
    game::PlayerCharacterAreaController* squadArea_ = nullptr;
    game::BulletSO harmless_;
};

void VolleyOfThirtyIntoAFullLineup(benchmark::State& state) {
    FightingBattle battle;
    int frames = 0;
    for (auto _ : state) {
        battle.FireVolley();
        frames += battle.FlyOut();
        // The turn the volley's countdown passes is not this benchmark's business.
        game::ShootManager::instance->CancelTurnChange();
    }
    state.counters["frames_per_volley"] = double(frames) / double(state.iterations());
    state.counters["seconds_per_frame"] =
        benchmark::Counter(double(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void FrameWhilePullingWithThePreview(benchmark::State& state) {
    FightingBattle battle;
    game::PlayerCharacterAreaController& area = battle.squadArea();
    game::DragManager::instance->SetCharacterList(
        game::PlayerCharacterSpawner::instance->GetCharControllers(area.characterSO), area.dragCamTarget);
    const Vector2 press{540, 900};
    battle.platform().PressFinger(0, press);
    battle.world().Step();
    int frame = 0;
    for (auto _ : state) {
        // The finger wanders over a pull of up to half the screen width.
        const float phase = float(frame++ % 120) / 120.0f * 6.2831853f;
        battle.platform().MoveFinger(
            0, press + Vector2{-200.0f - 150.0f * std::cos(phase), -250.0f * std::sin(phase)});
        battle.world().Step();
    }
    battle.platform().ReleaseFinger(0);
    state.counters["preview_dots"] = double(game::DragManager::instance->indicatorsCount);
    state.counters["frames_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// The preview's own work: one redraw of the arc.
void PreviewRedraw(benchmark::State& state) {
    FightingBattle battle;
    game::PlayerCharacterAreaController& area = battle.squadArea();
    game::DragManager& aim = *game::DragManager::instance;
    aim.SetCharacterList(game::PlayerCharacterSpawner::instance->GetCharControllers(area.characterSO),
                         area.dragCamTarget);
    aim.dragStart = {0.5f, 0.8f};
    int frame = 0;
    for (auto _ : state) {
        const float phase = float(frame++ % 120) / 120.0f;
        aim.dragEnd = {0.3f - 0.1f * phase, 0.6f - 0.1f * phase};
        aim.ShowIndicators();
    }
}

}  // namespace

BENCHMARK(VolleyOfThirtyIntoAFullLineup)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWhilePullingWithThePreview)->Unit(benchmark::kMicrosecond);
BENCHMARK(PreviewRedraw)->Unit(benchmark::kMicrosecond);
