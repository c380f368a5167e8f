#pragma once
// The collection grid of the troop panel: one card per troop, laid out by the scene. It keeps
// the cards' in-deck ticks, their level labels after an upgrade and the notification badges:
// a badge on every card whose troop is unlocked and affordable to upgrade now, and one on the
// Troop menu button while any card has one. Badges are brought up to date on the first frame
// and after each upgrade only.

#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class ResourceController;
class TroopDisplayer;
class TroopSO;

class TroopManager : public MonoSingleton<TroopManager> {
public:
    engine::Ref<engine::Transform> troopParent;  // its children are the cards, in grid order
    std::vector<engine::Ref<TroopDisplayer>> displayers;
    engine::Ref<ResourceController> goldResource;

    void Awake() override;
    void Start() override;

    void CheckNotificationState();
    // The level label of the troop's first card.
    void UpdateStat(const TroopSO* troopSO);
    // The in-deck tick of every card of the troop.
    void CharacterDeckState(const TroopSO* troopSO, bool state);
};

}  // namespace game
