#pragma once
// Feeds the animator below it with how fast the object moves: "Motion" goes smoothly to 1 at
// `maxSpeed` or faster and back to 0 when it stands still. Runs after every frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/framework/ui/BlendableFloat.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class BlendedMovementAnimator : public engine::Component {
public:
    static const int motionKey;
    static constexpr float MIN_MAX_SPEED = 0.1f;
    static constexpr float DEFAULT_SMOOTHING = 10.0f;

    float maxSpeed = 1.0f;  // units per second that count as full motion
    bool useLocalPosition = false;
    bool discardVerticalMovement = false;
    engine::Vector3 lastPos{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> previousParent;
    BlendableFloat motion = MakeDefaultMotion();

    void Awake() override;
    void LateUpdate() override;

    engine::Vector3 GetCurrentPos() const;

private:
    static BlendableFloat MakeDefaultMotion() {
        BlendableFloat value;
        value.smoothing = DEFAULT_SMOOTHING;
        return value;
    }
    // Moves lastPos into the space of the parent the object has now.
    void CarryOverToNewParent();
};

}  // namespace game
