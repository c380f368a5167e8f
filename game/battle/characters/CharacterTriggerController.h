#pragma once
// Marks its object as hit when a bullet's collider enters its trigger. Nothing reads the mark:
// hits are resolved by the spawn areas.

#include "engine/core/Component.h"

namespace game {

class CharacterTriggerController : public engine::Component {
public:
    bool isHit = false;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
