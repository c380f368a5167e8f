#pragma once
// The opposing side's spawner: creates the opposing units, plays the current level's lineup for
// the round group by group, brings an area's lineup back at a round's start and finds the units
// a bullet reaches. One per battle scene.

#include <vector>

#include "engine/core/Coroutine.h"
#include "game/battle/spawning/CharacterSpawner.h"

namespace game {

class EnemyCharacterAreaController;

class EnemyCharacterSpawner : public CharacterSpawner<EnemyCharacterSpawner> {
public:
    static constexpr float LINEUP_START_DELAY = 2.0f;
    static constexpr float GROUP_DELAY = 0.5f;
    static constexpr float GROUP_PAUSE_MIN = 3.0f;
    static constexpr float GROUP_PAUSE_MAX = 5.0f;

    // The opposing areas in a fixed order: lineups and damage shares index this list.
    std::vector<engine::Ref<CharacterSpawnPointHandler>> characterSpawnPoints;

    // The units of that kind within `maxDistance` of `target` on the ground (heights ignored),
    // nearest first, at most `characterCount`.
    std::vector<engine::Ref<CharController>> GetAvaiableCharacters(const CharacterSO* characterSO,
                                                                   float maxDistance, int characterCount,
                                                                   engine::Vector3 target) const;

    // Starts the round's lineup: its groups arrive one by one, then the side reports ready.
    void SpawnCharactersForEnemy();
    // The lineup an area held at the last round's first turn, back at once.
    void SpawnCharacterForLoadAgain(CharacterSO* characterSO, int count,
                                    EnemyCharacterAreaController* enemyCharacterArea);

private:
    engine::Routine LineupRoutine();
};

}  // namespace game
