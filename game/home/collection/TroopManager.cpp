/*
 * Collects the scene's troop cards in Awake, then keeps their labels, ticks and upgrade badges
 * current by going through that one list. Badges depend on gold, unlock state and upgrade cost,
 * read afresh at each check; level and tick changes are pushed in by callers, who name the troop
 * concerned.
 */
#include "game/home/collection/TroopManager.h"

#include "engine/ui/RectTransform.h"
#include "game/framework/indicators/Indicator.h"
#include "game/framework/indicators/IndicatorManager.h"
#include "game/framework/resources/ResourceController.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/home/collection/TroopDisplayer.h"
#include "game/home/menu/MenuSelectorManager.h"
#include "game/home/troops/TroopStatsManager.h"
#include "game/home/troops/TroopUnlockManager.h"

namespace game {

void TroopManager::Awake() {
    MonoSingleton::Awake();
    if (!troopParent) return;
    for (int i = 0; i < troopParent->childCount(); ++i) {
        auto* card = troopParent->GetChild(i).gameObject().GetComponent<TroopDisplayer>();
        if (!card) continue;
        // The scene has already set the card's troop; passing it back through SetData fills the
        // level and names, which the card's own Awake leaves alone.
        card->SetData(card->troopSO);
        displayers.emplace_back(card);
    }
}

void TroopManager::Start() {
    // Fetched before the check, which counts a missing resource as 0 gold.
    if (ResourceManager::instance) goldResource = ResourceManager::instance->GetResource(ResourceType::Gold);
    CheckNotificationState();
}

void TroopManager::CheckNotificationState() {
    IndicatorManager* badges = IndicatorManager::instance.Get();
    if (!badges) return;
    engine::RectTransform* menu = MenuSelectorManager::instance
                                      ? MenuSelectorManager::instance->GetMenuButtonRect(MenuType::Troop)
                                      : nullptr;
    const int gold = goldResource ? goldResource->GetResource() : 0;
    size_t cleared = 0;
    for (const auto& card : displayers) {
        if (!card || !card->cardRect) continue;
        const bool unlocked =
            TroopUnlockManager::instance && TroopUnlockManager::instance->IsUnlocked(card->troopSO);
        // Exactly enough gold counts: with 100 gold a cost of 100 earns a badge, 101 does not.
        if (unlocked && gold >= TroopStatsManager::GetCost(card->troopSO)) {
            badges->Create(*card->cardRect, Indicator::Locations::UpperLeft);
            if (menu) badges->Create(*menu, Indicator::Locations::InnerRight);
        } else {
            badges->Clear(*card->cardRect, false);
            ++cleared;
        }
    }
    // The menu badge goes only when every card was cleared: with 8 cards, 7 cleared and 1
    // affordable, it stays.
    if (menu && cleared == displayers.size()) badges->Clear(*menu, false);
}

void TroopManager::UpdateStat(const TroopSO* troopSO) {
    for (const auto& card : displayers) {
        if (card && card->troopSO == troopSO) {
            card->UpdateLevel();
            return;
        }
    }
}

void TroopManager::CharacterDeckState(const TroopSO* troopSO, bool state) {
    for (const auto& card : displayers) {
        if (card && card->troopSO == troopSO) card->SetCheckState(state);
    }
}

}  // namespace game
