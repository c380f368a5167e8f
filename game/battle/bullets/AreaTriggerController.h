#pragma once
// The hit box of one spawn area. Bound to a lineup whenever units are placed into the area, it
// sizes its trigger to the area's fill at the first turn of the round and lets go of the binding
// at the round's end.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "game/battle/turns/GameTurnManager.h"

namespace game {

class BaseCharacterArea;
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

    void Initilaize(CharacterSO* character, bool isEnemyArea);
    float Remap(float value) const { return (value - FILL_AT_BASE_WIDTH) * WIDTH_PER_FILL + 1.0f; }
    engine::Transform* GetColliderTransform() const { return cldr ? &cldr->transform() : nullptr; }

private:
    void OnTurnChanged(GameTurnManager::TurnType turnType, int turnCount);
    void OnRoundFinished();

    engine::Ref<SectionManager> roundEvents_;
    engine::Ref<GameTurnManager> turnEvents_;
};

}  // namespace game
