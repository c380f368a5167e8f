#pragma once
// The troop popup of the collection: the troop's two unit kinds with their pictures, the unit
// counts of its cards, its cooldown, level, damage and health, and the price of the next level.
// Upgrading spends the gold, raises the level by one and refreshes the popup in place, so the
// player can go on upgrading; without enough gold a toast says so and nothing changes. Locked
// troops show their figures without the upgrade button.

#include "engine/core/Ref.h"
#include "game/framework/ui/BasePopup.h"

namespace engine {
class Button;
class Image;
class Text;
class UIParticleEffect;
}  // namespace engine

namespace game {

class ResourceController;
class TroopSO;

class TroopUpgradePopup : public BasePopup<TroopUpgradePopup> {
public:
    static inline const std::string NOT_ENOUGH_GOLD_MESSAGE = "Not Enough Gold!";
    static constexpr float MESSAGE_SECONDS = 3.0f;

    engine::Ref<engine::Text> copNameText;
    engine::Ref<engine::Text> proNameText;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Image> copIcon;
    engine::Ref<engine::Image> proIcon;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> damageText;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Text> turnText;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::UIParticleEffect> copLevelUp;
    engine::Ref<engine::UIParticleEffect> proLevelUp;
    engine::Ref<engine::Text> commonText;
    engine::Ref<engine::Text> uncommenText;
    engine::Ref<engine::Text> rareText;

    TroopSO* troopSO = nullptr;  // the troop shown; empty while hidden
    engine::Ref<ResourceController> resource;
    int cost = 0;

    void Awake() override;
    void Start() override;
    void Hide() override;

    void SetAndShow(TroopSO* troop);
    void RefreshStats();
    void SetRerityCount(const TroopSO* troop);
    void OnTap();
};

}  // namespace game
