#pragma once
// The unit scene with what shots need: a hit box under each area, the shot list, the opposing
// turn's handler and the placement's area list, and a bullet kind whose template carries a
// trigger sphere, a hit spark and ground dust.

#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/aiming/ShootManager.h"
#include "game/battle/areas/CharacterPlaceHandler.h"
#include "game/battle/bullets/AreaTriggerController.h"
#include "game/battle/bullets/BulletController.h"
#include "game/battle/data/BulletSO.h"
#include "game/battle/opponent/EnemyShootHandler.h"
#include "tests/game/battle/BattleUnitScene.h"

namespace battle_test {

inline engine::Prefab BulletTemplate() {
    return engine::Prefab("Bullet", [](engine::GameObject& root) {
        root.AddComponent<engine::Rigidbody>();
        root.AddComponent<engine::SphereCollider>().radius = 0.2f;
        root.GetComponent<engine::SphereCollider>()->isTrigger = true;
        auto makeEffect = [&](const std::string& name) -> engine::ParticleSystem& {
            engine::ParticleSystem& effect =
                Child(root.transform(), name).AddComponent<engine::ParticleSystem>();
            effect.main.playOnAwake = false;
            effect.main.loop = true;  // released effects stop by themselves
            effect.main.duration = 0.1f;
            effect.main.startLifetime = 0.2f;
            effect.emission.rateOverTime = 0.0f;
            effect.emission.bursts = {engine::ParticleBurst{.time = 0.0f, .count = 3}};
            return effect;
        };
        engine::ParticleSystem& spark = makeEffect("Spark");
        engine::ParticleSystem& dust = makeEffect("Dust");
        engine::GameObject& visual = Child(root.transform(), "Visual");
        game::BulletController& bullet = root.AddComponent<game::BulletController>();
        bullet.hitEffect = &spark;
        bullet.specialParticles = {&dust};
        bullet.visual = &visual;
    });
}

class BattleShotScene : public BattleUnitScene {
protected:
    BattleShotScene() {
        shell.name = "Shell";
        shell.damage = 10.0f;
        shell.characterHitCount = 2;
        shell.maxHitDistance = 1.5f;
        shell.bulletTemplate = BulletTemplate();
        foot->bulletSO = &shell;
        vehicle->bulletSO = &shell;
        engine::ConstructionScope scope;
        engine::GameObject::Create("ShootManager").AddComponent<game::ShootManager>();
        engine::GameObject::Create("EnemyShootHandler").AddComponent<game::EnemyShootHandler>();
        engine::GameObject::Create("CharacterPlaceHandler").AddComponent<game::CharacterPlaceHandler>();
        playerTrigger = &AddTrigger(playerArea->transform(), PLAYER_BOX_X);
        opposingTrigger = &AddTrigger(opposingArea->transform(), OPPOSING_BOX_X);
    }

    // The boxes' middles over the grids' front columns (the grids run from x 8 and -8 outward).
    static constexpr float OPPOSING_BOX_X = -1.0f;
    static constexpr float PLAYER_BOX_X = 0.5f;

    // A hit box over the rows of an area's grid, `localX` along the line from the area's point;
    // 4 wide before its sizing.
    static game::AreaTriggerController& AddTrigger(engine::Transform& area, float localX) {
        engine::GameObject& box = Child(area, "AreaTrigger", {localX, 0, 0});
        engine::BoxCollider& collider = box.AddComponent<engine::BoxCollider>();
        collider.isTrigger = true;
        collider.size = {4.0f, 1.0f, 8.0f};
        collider.center = {0.0f, 0.5f, 2.0f};
        game::AreaTriggerController& trigger = box.AddComponent<game::AreaTriggerController>();
        trigger.Trigger = &box;
        return trigger;
    }

    // `count` opposing units of `kind` placed at once, as a round's start places them.
    void PlaceOpposing(game::CharacterSO& kind, int count) {
        opposing->SpawnCharacterForLoadAgain(&kind, count, opposingArea);
        test.RunFrames(15);
    }
    void PlacePlayer(game::CharacterSO& kind, int count) {
        playerArea->SpawnCharacterForLoad(&kind, count, false);
        test.RunFrames(15);
    }
    // The round's first turn as the areas hear it.
    void FirstTurn() { game::GameTurnManager::instance->TurnChangedEvent.Raise(TurnType::Player, 1); }

    // A bullet of the shell kind set flying from `at` with `velocity`.
    game::BulletController& Fire(engine::Vector3 at, engine::Vector3 velocity, bool isPlayer,
                                 float enemyDamage = 10.0f) {
        engine::GameObject& object =
            engine::Instantiate(shell.bulletTemplate, at, engine::QUATERNION_IDENTITY);
        auto& bullet = *object.GetComponent<game::BulletController>();
        game::ShootManager::instance->AddBullet(&bullet);
        bullet.InitilaizeBullet(&shell, isPlayer, velocity, enemyDamage);
        return bullet;
    }

    using TurnType = game::GameTurnManager::TurnType;

    game::BulletSO shell;
    game::AreaTriggerController* playerTrigger = nullptr;
    game::AreaTriggerController* opposingTrigger = nullptr;
};

}  // namespace battle_test
