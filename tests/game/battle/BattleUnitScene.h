/*
 * Builds both sides of a battle in code, with no scene asset, so that tests can spawn units and
 * read the managers' state directly. The constructor makes the unit kinds first, then the managers
 * and spawners, then an area with its grid for each side, and SetUp runs one frame before the test
 * body. Tests then spawn through the helpers, which wait a few frames and hand back the newest
 * unit. The world holds the objects, while the fixture keeps plain pointers to them.
 */
#pragma once
// The smallest battle for unit and spawner tests: the round, turn and count managers, both
// spawners with a plain unit template, one spawn area per side with its grid, count text and
// cooldown panel, and unit kinds whose visual has one pulsing sprite (and, when asked, a death
// particle). The player's area lies toward -x, the opposing one toward +x.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/areas/PlayerCharacterAreaController.h"
#include "game/battle/characters/CharController.h"
#include "game/battle/characters/CharacterHealthController.h"
#include "game/battle/characters/CharacterSpriteMaterialOverrider.h"
#include "game/battle/characters/CharacterVisualController.h"
#include "game/battle/data/CharacterSO.h"
#include "game/battle/data/TroopSO.h"
#include "game/battle/opponent/EnemyCharacterAreaController.h"
#include "game/battle/round/SectionManager.h"
#include "game/battle/spawning/CharacterSpawnPointHandler.h"
#include "game/battle/spawning/EnemyCharacterSpawner.h"
#include "game/battle/spawning/PlayerCharacterSpawner.h"
#include "game/battle/turns/FightManager.h"
#include "game/battle/turns/GameTurnManager.h"
#include "tests/support/TestWorld.h"

namespace battle_test {

// The areas stand at x -10 and 10, the same distance from the middle.
inline constexpr float AREA_X = 10.0f;

// A plain child object of `parent`, placed locally.
inline engine::GameObject& Child(engine::Transform& parent, const std::string& name,
                                 engine::Vector3 position = {0, 0, 0}) {
    // Parented first, then moved: the position is relative to the parent.
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.transform().SetLocalPosition(position);
    return object;
}

inline engine::GameObject& UiChild(engine::Transform& parent, const std::string& name) {
    return engine::GameObject::CreateWith<engine::RectTransform>(name, &parent);
}

// A panel whose child text a controller fills.
inline engine::GameObject& TextPanel(engine::Transform& parent, const std::string& name) {
    engine::GameObject& panel = UiChild(parent, name);
    UiChild(panel.transform(), "Text").AddComponent<engine::Text>();
    // The panel starts hidden, so a search for its text must include inactive objects, as
    // CountText does.
    panel.SetActive(false);
    return panel;
}

inline engine::Prefab UnitTemplate() {
    return engine::Prefab("Unit", [](engine::GameObject& root) {
        // Kinematic, so gravity and collisions don't move a unit from the place its spawner gave
        // it.
        root.AddComponent<engine::Rigidbody>().isKinematic = true;
        UiChild(root.transform(), "HealthBar").AddComponent<engine::Slider>();
        // Built before the health controller, which is handed its transform below.
        engine::GameObject& text = TextPanel(root.transform(), "DamageTextPanel");
        root.AddComponent<game::CharController>();
        root.AddComponent<game::CharacterHealthController>().damageTextPanel = &text.transform();
    });
}

inline engine::Prefab VisualTemplate(bool withDeathParticle) {
    // The flag is captured by value because the prefab runs this function later, when the
    // parameter is gone.
    return engine::Prefab("Visual", [withDeathParticle](engine::GameObject& root) {
        engine::GameObject& mesh = Child(root.transform(), "Mesh");
        engine::GameObject& body = Child(mesh.transform(), "Body", {0, 1, 0});
        body.AddComponent<engine::SpriteRenderer>().sprite = "unit_cop_rookie";
        body.AddComponent<engine::Animator>();
        body.AddComponent<game::CharacterSpriteMaterialOverrider>();
        // Shots start from this point, 0.8 toward -x and 1 up from the mesh.
        engine::GameObject& muzzle = Child(mesh.transform(), "Muzzle", {-0.8f, 1, 0});
        game::CharacterVisualController& visual = root.AddComponent<game::CharacterVisualController>();
        visual.Mesh = &mesh.transform();
        visual.bulletSpawnPos = &muzzle.transform();
        // Kinds without the particle leave deathParticle as the controller set it up.
        if (!withDeathParticle) return;
        engine::ParticleSystem& dust =
            Child(root.transform(), "DeathDust").AddComponent<engine::ParticleSystem>();
        // Silent until something plays it. One burst of 5 then comes at once, and with no looping
        // the last particle is gone after 0.3 seconds.
        dust.main.playOnAwake = false;
        dust.main.loop = false;
        dust.main.duration = 0.1f;
        dust.main.startLifetime = 0.3f;
        dust.emission.rateOverTime = 0.0f;
        dust.emission.bursts = {engine::ParticleBurst{.time = 0.0f, .count = 5}};
        visual.deathParticle = &dust;
    });
}

class BattleUnitScene : public ::testing::Test {
protected:
    BattleUnitScene() {
        troop.name = "Troop";
        troop.baseHP = 100;
        troop.turnAmount = 2;
        // Spacing is 1 for units on foot and 2 for the vehicle; only the last kind has a death
        // particle.
        foot = MakeKind("Foot", 1, false, false);
        vehicle = MakeKind("Vehicle", 2, true, false);
        dusty = MakeKind("Dusty", 1, false, true);
        // Lives until the end of this constructor, so the managers, spawners and areas below are
        // all made inside it.
        engine::ConstructionScope scope;
        engine::GameObject::Create("SectionManager").AddComponent<game::SectionManager>();
        // A limit of 10 turns; tests set the turn count against it.
        engine::GameObject::Create("GameTurnManager").AddComponent<game::GameTurnManager>().maxTurnCount = 10;
        engine::GameObject::Create("FightManager").AddComponent<game::FightManager>();
        player = &engine::GameObject::Create("PlayerSpawner").AddComponent<game::PlayerCharacterSpawner>();
        player->characterControllerTemplate = UnitTemplate();
        opposing = &engine::GameObject::Create("EnemySpawner").AddComponent<game::EnemyCharacterSpawner>();
        opposing->isEnemySpawner = true;
        opposing->characterControllerTemplate = UnitTemplate();
        playerArea = &BuildArea<game::PlayerCharacterAreaController>("PlayerArea", -AREA_X, false);
        opposingArea = &BuildArea<game::EnemyCharacterAreaController>("OpposingArea", AREA_X, true);
        // BuildArea fills opposingGrid, so the opposing area has to be built before this line. The
        // reference would be to a null grid otherwise.
        opposing->characterSpawnPoints.emplace_back(opposingGrid);
    }

    // One frame passes before each test body, so the components have been through their first
    // update. A fixture that overrides this must call it or run a frame itself.
    void SetUp() override { test.RunFrames(1); }

    // The kind points to the fixture's own troop, so it must not outlive the fixture.
    std::unique_ptr<game::CharacterSO> MakeKind(const std::string& name, int spacing, bool isVehicle,
                                                bool withDeathParticle) {
        auto kind = std::make_unique<game::CharacterSO>();
        kind->name = name;
        kind->OwnedTroopSO = &troop;
        kind->visualTemplate = VisualTemplate(withDeathParticle);
        kind->spawnPositionSpacing = spacing;
        kind->isVehicle = isVehicle;
        return kind;
    }

    // A 4 x 5 grid, one unit apart.
    template <class Area>
    Area& BuildArea(const std::string& name, float x, bool isOpposing) {
        // Shared by both sides. The controller type is the template argument, and `isOpposing`
        // picks the side of the grid's start and whether the grid is remembered in opposingGrid.
        engine::GameObject& area = engine::GameObject::Create(name);
        area.transform().SetPosition({x, 0, 0});
        // In world terms the first point is at x 10 - 2 = 8 for the opposing side and -10 + 2 = -8
        // for the player, so each grid begins at the edge facing the other side.
        engine::GameObject& start = Child(area.transform(), "SpawnStart", {isOpposing ? -2.0f : 2.0f, 0, 2});
        engine::GameObject& reverseStart = Child(area.transform(), "ReverseSpawnStart", {2, 0, -2});
        engine::GameObject& count = TextPanel(area.transform(), "SpawnCountTextPanel");
        engine::GameObject& cooldown = UiChild(area.transform(), "CoolDownPanel");
        engine::Text& cooldownText = UiChild(cooldown.transform(), "Text").AddComponent<engine::Text>();
        // The size, side and start points must be set before GeneratePoints, which lays the grid
        // out from them. The controller is added after that, to an object whose grid is ready.
        game::CharacterSpawnPointHandler& grid = area.AddComponent<game::CharacterSpawnPointHandler>();
        grid.width = 4;
        grid.height = 5;
        grid.isEnemySpawnPoints = isOpposing;
        grid.spawnStartPos = &start.transform();
        grid.reverseSpawnStartPos = &reverseStart.transform();
        grid.GeneratePoints();
        // Only the opposing grid is kept here; the player's is reached through its area's
        // pointHandler.
        if (isOpposing) opposingGrid = &grid;
        Area& controller = area.AddComponent<Area>();
        controller.spawnCountTextPanel = &count.transform();
        controller.coolDownPanel = &cooldown.transform();
        controller.cooldownText = &cooldownText;
        return controller;
    }

    // Goes through the controller's own link, so it is usable only once that link is filled.
    game::CharacterSpawnPointHandler& PlayerGrid() { return *playerArea->pointHandler; }
    game::FightManager& Fight() { return *game::FightManager::instance; }
    engine::Text& CountText() {
        // The panel may be hidden, hence `true` to include inactive objects.
        return *playerArea->spawnCountTextPanel->gameObject().GetComponentInChildren<engine::Text>(true);
    }

    // Spawns one player unit of `kind` at once and lets it pop in.
    game::CharController& OnePlayerUnit(game::CharacterSO& kind) {
        player->SpawnCharactersForLoad(1, &kind, &PlayerGrid(), false, playerArea, true);
        // Time for the pop-in to play, so that tests measure a settled unit.
        test.RunFrames(15);
        // The newest unit is last in the list. The reference is good only while that unit lives.
        return *player->charControllers.back();
    }
    game::CharController& OneOpposingUnit(game::CharacterSO& kind) {
        opposing->SpawnCharactersForLoad(1, &kind, opposingGrid, false, opposingArea, false);
        test.RunFrames(15);
        return *opposing->charControllers.back();
    }

    // Order matters: members are destroyed from last to first, so the test world goes before the
    // kinds and the troop that its objects point to.
    game::TroopSO troop;
    std::unique_ptr<game::CharacterSO> foot, vehicle, dusty;
    testing_support::TestWorld test;
    // Borrowed from the world and set in the constructor; nothing here deletes them.
    game::PlayerCharacterSpawner* player = nullptr;
    game::EnemyCharacterSpawner* opposing = nullptr;
    game::PlayerCharacterAreaController* playerArea = nullptr;
    game::EnemyCharacterAreaController* opposingArea = nullptr;
    game::CharacterSpawnPointHandler* opposingGrid = nullptr;
};

}  // namespace battle_test
