/*
 * Plays the opposing side's part of a round's setup. The lineup routine reads the level once,
 * gives the areas their damage shares, then walks the round's groups: for each it picks the unit
 * kind, binds the area's trigger, records the kind on the area and spawns the units. When the
 * groups are through, it tells the popup and the turn manager that this side is ready, even when
 * nothing was spawned. Bringing back one area's lineup takes the same bind, record and spawn
 * steps, but without waits and without a ready report.
 */
#include "game/battle/spawning/EnemyCharacterSpawner.h"

#include <string>

#include "engine/core/Log.h"
#include "game/battle/bullets/AreaTriggerController.h"
#include "game/battle/data/TroopSO.h"
#include "game/battle/level/LevelStatusManager.h"
#include "game/battle/opponent/EnemyCharacterAreaController.h"
#include "game/battle/selection/EnemySelectionPopupUp.h"
#include "game/battle/sides/ChoosingSideManager.h"
#include "game/battle/turns/GameTurnManager.h"

namespace game {

namespace {

using LevelInfo = LevelStatusManager::LevelInfo;
using OpponentInfo = LevelStatusManager::OpponentInfo;

const std::vector<OpponentInfo>& LineupOfRound(const LevelInfo& level, int round) {
    // The empty list is static because the function returns a reference, which must outlive the
    // call. Rounds outside 1 to 3 get it, including the 0 used when there is no FightManager.
    static const std::vector<OpponentInfo> none;
    switch (round) {
        case 1:
            return level.FirstOpponentSpawnInfo;
        case 2:
            return level.SecondOpponentSpawnInfo;
        case 3:
            return level.ThirdOpponentSpawnInfo;
        default:
            return none;
    }
}

// The opposing side fields the troop's unit kind of the side the player did not choose.
CharacterSO* OpposingKind(const TroopSO& troop) {
    // Any side other than Pros yields proCharacter. A null result is possible when the troop has
    // no unit for that side; the lineup routine checks for it before it spawns.
    return ChoosingSideManager::currentCharType == CharType::Pros ? troop.copCharacter : troop.proCharacter;
}

void BindTrigger(CharacterSpawnPointHandler& grid, CharacterSO* kind) {
    if (auto* trigger = grid.gameObject().GetComponentInChildren<AreaTriggerController>()) {
        trigger->Initilaize(kind, true);
    }
}

}  // namespace

std::vector<engine::Ref<CharController>> EnemyCharacterSpawner::GetAvaiableCharacters(
    const CharacterSO* characterSO, float maxDistance, int characterCount, engine::Vector3 target) const {
    // The result is a squared ground distance: a unit at (3, 10, 4) and a target at the origin
    // give 9 + 16 = 25, the square of 5, and the height of 10 plays no part.
    return UnitsWithinReach(characterSO, maxDistance, characterCount, [&](const CharController& unit) {
        const engine::Vector3 at = unit.transform().position();
        return (at.x - target.x) * (at.x - target.x) + (at.z - target.z) * (at.z - target.z);
    });
}

void EnemyCharacterSpawner::SpawnCharactersForEnemy() {
    StartCoroutine(LineupRoutine());
}

void EnemyCharacterSpawner::SpawnCharacterForLoadAgain(CharacterSO* characterSO, int count,
                                                       EnemyCharacterAreaController* enemyCharacterArea) {
    // Checked before anything is touched, since the grid is dereferenced next.
    if (!enemyCharacterArea || !enemyCharacterArea->pointHandler) {
        engine::Log::Error("EnemyCharacterSpawner: an area without a grid cannot bring its lineup back");
        return;
    }
    CharacterSpawnPointHandler& grid = *enemyCharacterArea->pointHandler;
    BindTrigger(grid, characterSO);
    enemyCharacterArea->SetCharacterOnArea(characterSO);
    SpawnCharactersForLoad(count, characterSO, &grid, false, enemyCharacterArea, false);
}

engine::Routine EnemyCharacterSpawner::LineupRoutine() {
    LevelInfo level;
    if (LevelStatusManager::instance) {
        level = LevelStatusManager::instance->GetCurrentLevelInfo();
    } else {
        engine::Log::Warning("EnemyCharacterSpawner: no LevelStatusManager; the opposing lineup is empty");
    }
    const int round = FightManager::instance ? FightManager::instance->FightCount : 0;
    // Copied, as is the level above, so the routine owns its data across the waits below.
    const std::vector<OpponentInfo> lineup = LineupOfRound(level, round);

    for (size_t i = 0; i < characterSpawnPoints.size(); ++i) {
        // The index counts empty slots too, so that area i keeps share i.
        if (!characterSpawnPoints[i]) continue;
        auto* area = characterSpawnPoints[i]->GetComponent<EnemyCharacterAreaController>();
        if (!area) continue;
        if (i < level.groupDamagePercentage.size()) {
            area->damagePercantage = level.groupDamagePercentage[i];
        } else {
            engine::Log::Warning("EnemyCharacterSpawner: the level has no damage share for area " +
                                 std::to_string(i));
            area->damagePercantage = 0.0f;
        }
    }

    co_await engine::Seconds{LINEUP_START_DELAY};

    for (const OpponentInfo& group : lineup) {
        // A group takes 0.5 s before it and 3 to 5 s after it, so two valid groups end about 9 to
        // 13 s after the start, the opening 2 s included. A group left out costs only the 0.5 s.
        co_await engine::Seconds{GROUP_DELAY};
        CharacterSO* kind = group.troopSO ? OpposingKind(*group.troopSO) : nullptr;
        const int areaIndex = group.spawnAreaIndex;
        // The range is tested first, so the list is not read with a negative or too large index.
        const bool areaExists = areaIndex >= 0 && size_t(areaIndex) < characterSpawnPoints.size() &&
                                characterSpawnPoints[size_t(areaIndex)];
        if (!kind || !areaExists) {
            engine::Log::Error("EnemyCharacterSpawner: an opposing group names no unit kind or area " +
                               std::to_string(areaIndex) + "; it is left out");
            continue;
        }
        CharacterSpawnPointHandler& grid = *characterSpawnPoints[size_t(areaIndex)];
        auto* area = grid.GetComponent<EnemyCharacterAreaController>();
        BindTrigger(grid, kind);
        if (area) area->SetCharacterOnArea(kind);
        SpawnCharacters(group.spawnCount, kind, &grid, false, grid.GetComponent<BaseCharacterArea>(), false);

        const float pause = engine::Random::Range(GROUP_PAUSE_MIN, GROUP_PAUSE_MAX);
        if (EnemySelectionPopupUp::instance) EnemySelectionPopupUp::instance->FillSelectedDot();
        co_await engine::Seconds{pause};
    }

    if (EnemySelectionPopupUp::instance) EnemySelectionPopupUp::instance->SetOpponentsReady();
    if (GameTurnManager::instance) {
        GameTurnManager::instance->isEnemyReadyToFight = true;
        GameTurnManager::instance->IsEveryoneReadyToFight();
    }
}

}  // namespace game
