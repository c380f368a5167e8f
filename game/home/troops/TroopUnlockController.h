#pragma once
// The lock over a collection card: shown while the card's troop is locked, with the points
// still to collect ("Collect {0} points!"). Decided once per visit, on the first frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class TroopSO;

class TroopUnlockController : public engine::Component {
public:
    engine::Ref<engine::GameObject> lockHolder;
    engine::Ref<engine::Text> lockReasonText;
    TroopSO* troopSO = nullptr;  // the card's troop, taken at creation

    void Awake() override;
    void Start() override;
};

}  // namespace game
