/*
 * Measures a spawn area once per round and turns bullets that enter its box into damage. Placing
 * units binds the area, its point grid and its kind; the next turn change other than None records
 * the unit count and scales the box. An entering bullet is checked for binding, spent state and
 * side before units are picked. The recorded count is what later hits compare the current count
 * with, so it must stay fixed while units die. The round's end clears the binding, and the next
 * placement starts the cycle again.
 */
#include "game/battle/bullets/AreaTriggerController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/battle/areas/BaseCharacterArea.h"
#include "game/battle/bullets/BulletController.h"
#include "game/battle/characters/CharController.h"
#include "game/battle/characters/CharacterHealthController.h"
#include "game/battle/data/CharacterSO.h"
#include "game/battle/round/SectionManager.h"
#include "game/battle/spawning/CharacterSpawnPointHandler.h"
#include "game/battle/spawning/EnemyCharacterSpawner.h"
#include "game/battle/spawning/PlayerCharacterSpawner.h"
#include "game/framework/utilities/KaltoMiscExtensions.h"

namespace game {

void AreaTriggerController::Start() {
    // The manager is kept so that OnDestroy detaches from the same object this listener was added
    // to, whatever the static instance points to by then.
    roundEvents_ = SectionManager::instance;
    if (roundEvents_)
        roundEvents_->RoundFinishedEvent.AddListener(this, &AreaTriggerController::OnRoundFinished);
}

void AreaTriggerController::OnDestroy() {
    if (roundEvents_) {
        roundEvents_->RoundFinishedEvent.RemoveListener(this, &AreaTriggerController::OnRoundFinished);
    }
    if (turnEvents_)
        turnEvents_->TurnChangedEvent.RemoveListener(this, &AreaTriggerController::OnTurnChanged);
}

void AreaTriggerController::Initilaize(CharacterSO* character, bool isEnemyArea) {
    baseCharacterArea =
        engine::Ref<BaseCharacterArea>(gameObject().GetComponentInParent<BaseCharacterArea>());
    characterSpawnPointHandler = engine::Ref<CharacterSpawnPointHandler>(
        gameObject().GetComponentInParent<CharacterSpawnPointHandler>());
    characterSO = character;
    isEnemyAreaTrigger = isEnemyArea;
    isBound_ = true;
    // One subscription per round, however many times units are placed: the round's end removes it.
    if (turnEvents_) return;
    // If there is no turn manager yet, the ref stays empty and the next placement tries to
    // subscribe again.
    turnEvents_ = GameTurnManager::instance;
    if (turnEvents_) turnEvents_->TurnChangedEvent.AddListener(this, &AreaTriggerController::OnTurnChanged);
}

void AreaTriggerController::OnTurnChanged(GameTurnManager::TurnType turnType, int) {
    // The flag holds back every later turn of the round: without it the box would shrink and the
    // recorded count would fall as units die.
    if (turnType == GameTurnManager::TurnType::None || isAlreadyChanged || !isBound_) return;
    isAlreadyChanged = true;
    totalCharsCount = baseCharacterArea ? baseCharacterArea->GetOwnedCharsCount() : 0;

    // A grid of no points counts as empty.
    float fill = 0.0f;
    if (characterSpawnPointHandler) {
        // With a 4 by 5 grid and a spawnCount of 10 the fill is 0.5, so the width becomes (0.5 -
        // 0.1) * 3.7 + 1 = 2.48. An empty grid still gives a width of about 0.63.
        const int points = characterSpawnPointHandler->width * characterSpawnPointHandler->height;
        if (points > 0) fill = float(characterSpawnPointHandler->spawnCount) / float(points);
    }
    const bool vehicle = characterSO && characterSO->isVehicle;
    if (Trigger) {
        Trigger->transform().SetLocalScale({Remap(fill), vehicle ? VEHICLE_HEIGHT : FOOT_HEIGHT, 1.0f});
    }
    cldr = engine::Ref<engine::BoxCollider>(gameObject().GetComponentInChildren<engine::BoxCollider>());
}

void AreaTriggerController::OnRoundFinished() {
    totalCharsCount = 0;
    characterSO = nullptr;
    if (turnEvents_)
        turnEvents_->TurnChangedEvent.RemoveListener(this, &AreaTriggerController::OnTurnChanged);
    // Emptying this ref is what lets Initilaize subscribe again next round; while it is set,
    // Initilaize returns before adding the listener.
    turnEvents_.Reset();
    characterSpawnPointHandler.Reset();
    isAlreadyChanged = false;
    isBound_ = false;
}

// Integer division drops the half, so odd counts need a choice: 5 gives 2, already even, and stays
// 2; 7 gives 3, which is odd, and becomes 4.
int AreaTriggerController::HalfToEven(int count) {
    const int half = count / 2;
    if (count % 2 == 0) return half;
    return half % 2 == 0 ? half : half + 1;
}

void AreaTriggerController::OnTriggerEnter(engine::Collider& other) {
    // The area ref survives the round's end, so isBound_ is what turns bullets away until units
    // are placed again.
    if (!isBound_ || !baseCharacterArea) return;
    BulletController* bullet = nullptr;
    if (!KaltoMiscExtensions::TryGetRigidbodyComponent(other, bullet)) return;
    // An opposing area takes the player's bullets, a player area the opposing side's.
    if (!bullet->CanHit() || bullet->isPlayerBullet != isEnemyAreaTrigger) return;
    if (DamageUnits(*bullet, other)) bullet->OnHit();
}

bool AreaTriggerController::DamageUnits(BulletController& bullet, const engine::Collider& entering) {
    std::vector<engine::Ref<CharController>> struck;
    // With 7 units at the first turn the limit is 4, so this branch starts at 3 left. A count of 0
    // or 1 gives a limit of 0 and never gets here.
    if (baseCharacterArea->GetOwnedCharsCount() < HalfToEven(totalCharsCount)) {
        engine::Log::Info(FEW_LEFT_LINE);
        // A copy: units leave the area's list as they die.
        for (const auto& unit : baseCharacterArea->ownedChars) {
            if (unit) struck.push_back(unit);
        }
        // hitCount is raised to 1 before the cast, as a negative number would become a huge
        // size_t. The outer min keeps resize from padding the list with empty refs.
        struck.resize(std::min(struck.size(), size_t(std::max(bullet.hitCount, 1))));
    } else if (isEnemyAreaTrigger) {
        if (EnemyCharacterSpawner::instance) {
            struck = EnemyCharacterSpawner::instance->GetAvaiableCharacters(
                characterSO, bullet.maxHitDistance, bullet.hitCount, entering.transform().position());
        }
    } else if (PlayerCharacterSpawner::instance) {
        struck = PlayerCharacterSpawner::instance->GetAvaiableCharacters(characterSO, bullet.maxHitDistance,
                                                                         bullet.hitCount, bullet.transform());
    }
    if (struck.empty()) return false;
    for (const auto& unit : struck) {
        if (unit && unit->healthController) unit->healthController->TakeDamage(bullet.damage);
    }
    return true;
}

}  // namespace game
