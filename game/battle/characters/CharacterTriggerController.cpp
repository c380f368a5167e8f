/*
 * Raises isHit, and never lowers it here, once the lookup from an entering collider finds a
 * BulletController; other colliders leave the flag alone.
 */
#include "game/battle/characters/CharacterTriggerController.h"

#include "engine/core/Log.h"
#include "game/battle/bullets/BulletController.h"
#include "game/framework/utilities/KaltoMiscExtensions.h"

namespace game {

void CharacterTriggerController::OnTriggerEnter(engine::Collider& other) {
    BulletController* bullet = nullptr;
    if (!KaltoMiscExtensions::TryGetRigidbodyComponent(other, bullet)) return;
    isHit = true;
    engine::Log::Info("1");
}

}  // namespace game
