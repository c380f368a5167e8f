#pragma once
// One of the opposing side's spawn areas: bound to a troop whenever the opposing spawner places a
// group into it, it computes the damage its bullets deal at each round's first turn and rests
// after firing, like the player's areas. A round's start brings back the lineup it held at the
// last round's first turn.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/battle/areas/BaseCharacterArea.h"

namespace game {

class EnemyCharacterAreaController : public BaseCharacterArea {
public:
    engine::Ref<engine::Transform> Target;
    engine::Ref<engine::Transform> dragCamTarget;
    std::vector<engine::Ref<engine::Transform>> missTargets;
    float maxHeight = 0.0f;
    bool isAvaiableForShooting = false;
    bool isSelected = false;
    float misschance = 0.0f;
    float damage = 0.0f;
    float damagePercantage = 0.0f;
    int maxHitCount = 0;
    int maxMissCount = 0;
    engine::Ref<engine::Transform> Origin;

    void Start() override;
    void OnDestroy() override;

    void OnTurnChanged(GameTurnManager::TurnType turnType, int turnCount) override;
    bool CanCharacterAct() override;

    void SetCharacterOnArea(CharacterSO* charSO);
    void SetDamagePercantage(float dmgPercantage) { damagePercantage = dmgPercantage; }

private:
    void OnRoundStartEvent();
    bool HasLiveUnits() const;
    // The mean base damage of the troops in the player's occupied areas, raised by the share.
    void ComputeRoundDamage();

    engine::Ref<SectionManager> roundStart_;
};

}  // namespace game
