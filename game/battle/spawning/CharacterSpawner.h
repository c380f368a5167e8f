#pragma once
// Base of the two sides' spawners: creates the side's units from the unit template, keeps the
// list of its live units in spawn order and answers which of them a bullet reaches. One spawner
// is registered per concrete type; a second one destroys its own object at creation.
//
// A timed spawn raises CharactersSpawnedEvent, shows the count over the area and places one unit
// within the call, the others 0.15 s apart; the instant spawn (a round's start) places them all
// at once, silently. Both take the grid once, when they start. A unit the grid has no point for
// is logged and neither created, listed nor counted.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/math/VectorMath.h"
#include "game/battle/areas/BaseCharacterArea.h"
#include "game/battle/characters/CharController.h"
#include "game/battle/characters/CharacterVisualController.h"
#include "game/battle/data/CharacterSO.h"
#include "game/battle/spawning/CharacterSpawnPointHandler.h"
#include "game/battle/turns/FightManager.h"

namespace game {

template <class T>
class CharacterSpawner : public engine::Component {
public:
    static constexpr float SPAWN_INTERVAL = 0.15f;
    static constexpr float SIDEWAYS_JITTER = 0.2f;
    // A point this close to the origin is the grid saying it has no room.
    static constexpr float NO_POINT_SQR_LENGTH = 1e-10f;
    static constexpr const char* NO_ROOM_LINE = "You can't spawn more this character";

    static inline engine::Ref<T> instance;

    engine::Event<> CharactersSpawnedEvent;
    bool isEnemySpawner = false;
    engine::Prefab characterControllerTemplate;            // the unit template
    engine::Ref<CharacterSpawnPointHandler> pointHandler;  // the grid of the latest spawn
    std::vector<engine::Ref<CharController>> charControllers;

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (instance && instance.Get() != self) {
            engine::Object::Destroy(gameObject());
            return;
        }
        instance = engine::Ref<T>(self);
    }

    void SpawnCharacters(int count, CharacterSO* characterSO,
                         CharacterSpawnPointHandler* characterSpawnPointHandler, bool isUpMovement,
                         BaseCharacterArea* baseCharacterArea, bool isPlayerCharacter) {
        if (!CanSpawn(characterSO, characterSpawnPointHandler)) return;
        pointHandler = engine::Ref<CharacterSpawnPointHandler>(characterSpawnPointHandler);
        StartCoroutine(SpawnRoutine(count, characterSO, pointHandler, isUpMovement,
                                    engine::Ref<BaseCharacterArea>(baseCharacterArea), isPlayerCharacter));
    }

    void SpawnCharactersForLoad(int count, CharacterSO* characterSO,
                                CharacterSpawnPointHandler* characterSpawnPointHandler, bool isUpMovement,
                                BaseCharacterArea* baseCharacterArea, bool isPlayerCharacter) {
        if (!CanSpawn(characterSO, characterSpawnPointHandler)) return;
        pointHandler = engine::Ref<CharacterSpawnPointHandler>(characterSpawnPointHandler);
        for (int i = 0; i < count; ++i) {
            const engine::Vector3 point = NextPoint(*characterSpawnPointHandler, *characterSO, isUpMovement);
            if (IsNoPoint(point)) {
                engine::Log::Info(NO_ROOM_LINE);
                continue;
            }
            PlaceUnit(*characterSO, point, baseCharacterArea, isPlayerCharacter);
        }
    }

    // The live units of that kind, in spawn order.
    std::vector<engine::Ref<CharController>> GetCharControllers(const CharacterSO* characterSO) const {
        std::vector<engine::Ref<CharController>> units;
        for (const auto& unit : charControllers) {
            if (unit && unit->characterSO == characterSO) units.push_back(unit);
        }
        return units;
    }

    void SetAllCharacterMaterialToNormal() {
        for (const auto& unit : charControllers) {
            if (unit && unit->characterVisual) unit->characterVisual->SetMaterialToNormal();
        }
    }

    void SetOtherCharacterBlackForNotSelected(const CharacterSO* characterSO) {
        for (const auto& unit : charControllers) {
            if (unit && unit->characterSO != characterSO && unit->characterVisual) {
                unit->characterVisual->SetMaterialToBlack();
            }
        }
    }

    // Also lets go of entries whose unit is gone.
    void RemoveCharControllers(CharController* charController) {
        std::erase_if(charControllers, [&](const engine::Ref<CharController>& unit) {
            return !unit || unit.Get() == charController;
        });
    }

protected:
    // The units of the kind whose squared distance (as `sqrDistanceOf` measures it) is within
    // `maxDistance`, nearest first, at most `characterCount` of them.
    template <class SqrDistance>
    std::vector<engine::Ref<CharController>> UnitsWithinReach(const CharacterSO* characterSO,
                                                              float maxDistance, int characterCount,
                                                              SqrDistance sqrDistanceOf) const {
        if (characterCount <= 0) return {};
        struct Candidate {
            engine::Ref<CharController> unit;
            float sqrDistance;
        };
        std::vector<Candidate> candidates;
        const float reach = maxDistance * maxDistance;
        for (const auto& unit : GetCharControllers(characterSO)) {
            const float sqrDistance = sqrDistanceOf(*unit);
            if (sqrDistance <= reach) candidates.push_back({unit, sqrDistance});
        }
        std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
            return a.sqrDistance < b.sqrDistance;
        });
        if (candidates.size() > size_t(characterCount)) candidates.resize(size_t(characterCount));
        std::vector<engine::Ref<CharController>> units;
        for (const Candidate& candidate : candidates) units.push_back(candidate.unit);
        return units;
    }

private:
    static bool IsNoPoint(const engine::Vector3& point) {
        return engine::SqrMagnitude(point) < NO_POINT_SQR_LENGTH;
    }

    static engine::Vector3 NextPoint(CharacterSpawnPointHandler& grid, const CharacterSO& kind,
                                     bool isUpMovement) {
        return isUpMovement ? grid.GetNextUpwardSpawnPos(kind.spawnPositionSpacing)
                            : grid.GetNextDownwardSpawnPos(kind.spawnPositionSpacing, kind.isVehicle);
    }

    bool CanSpawn(const CharacterSO* characterSO, const CharacterSpawnPointHandler* grid) const {
        if (!characterSO || !grid) {
            engine::Log::Error(gameObject().name + ": a spawn needs a unit kind and a grid; nothing spawned");
            return false;
        }
        if (!characterControllerTemplate) {
            engine::Log::Error(gameObject().name + " has no unit template; nothing spawned");
            return false;
        }
        return true;
    }

    engine::Routine SpawnRoutine(int count, CharacterSO* characterSO,
                                 engine::Ref<CharacterSpawnPointHandler> grid, bool isUpMovement,
                                 engine::Ref<BaseCharacterArea> area, bool isPlayerCharacter) {
        CharactersSpawnedEvent.Raise();
        if (area) area->ActivateSpawnCountText(count);
        for (int i = 0; i < count; ++i) {
            const float jitter = engine::Random::Range(-SIDEWAYS_JITTER, SIDEWAYS_JITTER);
            if (!grid) co_return;
            const engine::Vector3 point = NextPoint(*grid, *characterSO, isUpMovement);
            if (IsNoPoint(point)) {
                engine::Log::Info(NO_ROOM_LINE);
                continue;
            }
            PlaceUnit(*characterSO, {point.x + jitter, point.y, point.z}, area.Get(), isPlayerCharacter);
            co_await engine::Seconds{SPAWN_INTERVAL};
        }
    }

    void PlaceUnit(CharacterSO& characterSO, const engine::Vector3& point, BaseCharacterArea* area,
                   bool isPlayerCharacter) {
        engine::GameObject& object = engine::Instantiate(characterControllerTemplate);
        object.transform().SetPosition(point);
        CharController* unit = object.GetComponent<CharController>();
        if (!unit) {
            engine::Log::Error(gameObject().name + ": the unit template carries no CharController");
            engine::Object::Destroy(object);
            return;
        }
        unit->InitilaizeCharacter(&characterSO, isEnemySpawner, area);
        charControllers.emplace_back(unit);
        FightManager* fight = FightManager::instance.Get();
        if (isPlayerCharacter) {
            if (unit->characterVisual) unit->characterVisual->RotateObjectForPlayerSide();
            if (fight) fight->IncreasePlayerCharacterCount();
        } else if (fight) {
            fight->IncreaseEnemyCharacterCount();
        }
    }
};

}  // namespace game
