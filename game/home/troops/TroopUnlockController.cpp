/*
 * Covers a collection card with its lock while the troop's point target isn't reached. The troop
 * is taken from the card this object sits in; without one, Start leaves the lock as the scene set
 * it.
 */
#include "game/home/troops/TroopUnlockController.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/battle/data/TroopSO.h"
#include "game/home/collection/TroopDisplayer.h"
#include "game/home/troops/TroopUnlockManager.h"

namespace game {

void TroopUnlockController::Awake() {
    if (auto* card = gameObject().GetComponentInParent<TroopDisplayer>()) troopSO = card->troopSO;
    if (troopSO && lockReasonText)
        lockReasonText->text = "Collect " + std::to_string(troopSO->unlockTargetPoint) + " points!";
}

void TroopUnlockController::Start() {
    if (!troopSO) return;
    // A target of 0 or less asks for nothing, so its "Collect 0 points!" line is hidden.
    if (lockReasonText && troopSO->unlockTargetPoint <= 0) lockReasonText->gameObject().SetActive(false);
    // Without an unlock manager the troop counts as locked.
    const bool unlocked = TroopUnlockManager::instance && TroopUnlockManager::instance->IsUnlocked(troopSO);
    if (lockHolder) lockHolder->SetActive(!unlocked);
}

}  // namespace game
