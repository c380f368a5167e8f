#pragma once
// The hit box of one spawn area, on the object of its trigger collider. Bound to a lineup
// whenever units are placed into the area (one turn subscription per round however often), it
// sizes its box to the area's fill at the first turn of the round, chooses the units a bullet of
// the other side damages when it enters, and lets go of the binding at the round's end. Until it
// is bound it takes no bullet.
//
// Hit rule: while the area holds fewer units than half its count at the round's first turn
// (rounded half to even), the first units of its list take the damage whatever their distance
// (at least one); otherwise the units within the bullet's reach do. A bullet that damages no one
// flies on; one that does is spent and no other box takes it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "game/battle/turns/GameTurnManager.h"

namespace game {

class BaseCharacterArea;
class BulletController;
class CharacterSO;
class CharacterSpawnPointHandler;
class SectionManager;

class AreaTriggerController : public engine::Component {
public:
    // The box's width grows with the fill: 1 at a tenth, about 4.33 when the grid is full.
    static constexpr float FILL_AT_BASE_WIDTH = 0.1f;
    static constexpr float WIDTH_PER_FILL = 3.6999998f;
    static constexpr float FOOT_HEIGHT = 3.5f;
    static constexpr float VEHICLE_HEIGHT = 5.0f;
    static constexpr const char* FEW_LEFT_LINE = "Count girdi";

    engine::Ref<engine::GameObject> Trigger;
    CharacterSO* characterSO = nullptr;
    engine::Ref<CharacterSpawnPointHandler> characterSpawnPointHandler;
    bool isEnemyAreaTrigger = false;
    bool isAlreadyChanged = false;
    engine::Ref<BaseCharacterArea> baseCharacterArea;
    int totalCharsCount = 0;
    engine::Ref<engine::BoxCollider> cldr;

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Initilaize(CharacterSO* character, bool isEnemyArea);
    bool IsBound() const { return isBound_; }
    float Remap(float value) const { return (value - FILL_AT_BASE_WIDTH) * WIDTH_PER_FILL + 1.0f; }
    engine::Transform* GetColliderTransform() const { return cldr ? &cldr->transform() : nullptr; }
    // Half the count rounded to the nearest whole number, ties to the even one.
    static int HalfToEven(int count);

private:
    void OnTurnChanged(GameTurnManager::TurnType turnType, int turnCount);
    void OnRoundFinished();
    // Whether the bullet damaged anyone.
    bool DamageUnits(BulletController& bullet, const engine::Collider& entering);

    engine::Ref<SectionManager> roundEvents_;
    engine::Ref<GameTurnManager> turnEvents_;
    bool isBound_ = false;
};

}  // namespace game
