/*
 * Fills the popup from one troop and carries out its upgrade. SetAndShow stores the troop, writes
 * the names, pictures, unit counts and cooldown, lets RefreshStats add the price, level, damage
 * and health, and only then shows the popup. OnTap pays the stored `cost`, raises the level and
 * calls RefreshStats again, which sets the price of the next tap.
 */
#include "game/home/troops/TroopUpgradePopup.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEffect.h"
#include "game/battle/data/CharacterSO.h"
#include "game/battle/data/TroopSO.h"
#include "game/framework/resources/ResourceController.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/home/collection/TroopManager.h"
#include "game/home/profile/ToastMessagePopup.h"
#include "game/home/troops/TroopStatsManager.h"
#include "game/home/troops/TroopUnlockManager.h"

namespace game {

namespace {

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void ShowKind(const CharacterSO* kind, const engine::Ref<engine::Text>& name,
              const engine::Ref<engine::Image>& icon) {
    if (!kind) return;
    SetText(name, kind->charName);
    if (icon) icon->SetSprite(kind->charSprite);
}

// Built by insertion: the optimiser warns falsely about "+" + a number.
std::string WithPlus(int amount) {
    // An amount of 3 becomes "3" and then "+3"; zero is shown as "+0".
    std::string text = std::to_string(amount);
    text.insert(text.begin(), '+');
    return text;
}

}  // namespace

void TroopUpgradePopup::Awake() {
    BasePopup::Awake();
    if (upgradeButton) upgradeButton->onClick.AddListener(this, &TroopUpgradePopup::OnTap);
}

void TroopUpgradePopup::Start() {
    BasePopup::Start();
    // Without a manager `resource` stays empty, and OnTap then returns before it spends or raises
    // anything.
    if (ResourceManager::instance) resource = ResourceManager::instance->GetResource(ResourceType::Gold);
}

void TroopUpgradePopup::Hide() {
    BasePopup::Hide();
    // With no troop stored, a tap that still arrives after hiding ends at OnTap's first check.
    troopSO = nullptr;
    cost = 0;
}

void TroopUpgradePopup::SetAndShow(TroopSO* troop) {
    troopSO = troop;
    if (!troopSO) return;
    // A missing unlock manager counts as locked, so the button is hidden rather than offered.
    const bool unlocked = TroopUnlockManager::instance && TroopUnlockManager::instance->IsUnlocked(troopSO);
    if (upgradeButton) upgradeButton->gameObject().SetActive(unlocked);
    SetRerityCount(troopSO);
    ShowKind(troopSO->copCharacter, copNameText, copIcon);
    ShowKind(troopSO->proCharacter, proNameText, proIcon);
    SetText(turnText, std::to_string(troopSO->turnAmount));
    RefreshStats();
    Show();
}

void TroopUpgradePopup::SetRerityCount(const TroopSO* troop) {
    // The three counts come from the cop kind alone; the pro kind's amounts are not read.
    const CharacterSO* cop = troop ? troop->copCharacter : nullptr;
    if (!cop) return;
    SetText(commonText, WithPlus(cop->commonAmount));
    SetText(uncommenText, WithPlus(cop->uncommonAmount));
    SetText(rareText, WithPlus(cop->rareAmount));
}

void TroopUpgradePopup::RefreshStats() {
    // Kept in the member as well as the label, so the next tap spends exactly the price on show.
    cost = TroopStatsManager::GetCost(troopSO);
    SetText(costText, std::to_string(cost) + " <sprite name=Gold>");
    SetText(levelText, std::to_string(TroopStatsManager::GetLevel(troopSO)));
    SetText(damageText, std::to_string(TroopStatsManager::GetDamage(troopSO)));
    SetText(hpText, std::to_string(TroopStatsManager::GetHP(troopSO)));
}

void TroopUpgradePopup::OnTap() {
    if (!troopSO || !resource) return;
    if (!resource->TrySpendResource(cost)) {
        if (ToastMessagePopup::instance)
            ToastMessagePopup::instance->ShowMessage(NOT_ENOUGH_GOLD_MESSAGE, MESSAGE_SECONDS);
        return;
    }
    if (copLevelUp) copLevelUp->Play();
    if (proLevelUp) proLevelUp->Play();
    // The level has to rise before the calls below, because RefreshStats reads the price and
    // figures back for the troop's current level.
    TroopStatsManager::SetLevel(troopSO);
    if (TroopManager::instance) {
        TroopManager::instance->CheckNotificationState();
        TroopManager::instance->UpdateStat(troopSO);
    }
    RefreshStats();
}

}  // namespace game
