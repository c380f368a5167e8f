/*
 * Fills a troop card's labels, pictures and tick from its troop asset and the level and unlock
 * managers. A troop set by the scene gets its pictures in Awake; SetData stores a troop and fills
 * level, names and pictures. Widgets that are not wired up are skipped, so a card layout may leave
 * some out.
 */
#include "game/home/collection/TroopDisplayer.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/data/CharacterSO.h"
#include "game/battle/data/TroopSO.h"
#include "game/home/troops/TroopStatsManager.h"
#include "game/home/troops/TroopUnlockManager.h"

namespace game {

void TroopDisplayer::Awake() {
    cardRect = dynamic_cast<engine::RectTransform*>(&transform());
    if (troopSO) ShowPictures();
}

void TroopDisplayer::Start() {
    const bool unlocked = TroopUnlockManager::instance && TroopUnlockManager::instance->IsUnlocked(troopSO);
    // Decided once in Start: neither SetData nor UpdateLevel touches levelBG.
    if (levelBG) levelBG->SetActive(unlocked);
}

void TroopDisplayer::SetData(TroopSO* currentTroopSO) {
    troopSO = currentTroopSO;
    if (!troopSO) return;
    UpdateLevel();
    if (troopSO->copCharacter && copNameText) copNameText->text = troopSO->copCharacter->charName;
    if (troopSO->proCharacter && proNameText) proNameText->text = troopSO->proCharacter->charName;
    ShowPictures();
}

void TroopDisplayer::UpdateLevel() {
    if (levelText) levelText->text = "LV." + std::to_string(TroopStatsManager::GetLevel(troopSO));
}

void TroopDisplayer::SetCheckState(bool state) {
    if (checkIcon) checkIcon->SetActive(state);
}

// Needs a non-null troopSO; both callers check it first.
void TroopDisplayer::ShowPictures() {
    if (troopSO->copCharacter && copIcon) copIcon->SetSprite(troopSO->copCharacter->charSprite);
    if (troopSO->proCharacter && proIcon) proIcon->SetSprite(troopSO->proCharacter->charSprite);
}

}  // namespace game
