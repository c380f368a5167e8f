/*
 * Turns the distance moved between two LateUpdate calls into a share of full speed and hands it,
 * smoothed, to the animator. lastPos links the frames: Awake seeds it, and it must be in the same
 * space as GetCurrentPos, which is why a change of parent converts it.
 */
#include "game/framework/view/BlendedMovementAnimator.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"

namespace game {

const int BlendedMovementAnimator::motionKey = engine::Animator::StringToHash("Motion");

void BlendedMovementAnimator::Awake() {
    maxSpeed = std::max(maxSpeed, MIN_MAX_SPEED);
    animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    motion.currentValue = 0.0f;
    motion.targetValue = 0.0f;
    lastPos = GetCurrentPos();
    previousParent = transform().parent();
}

engine::Vector3 BlendedMovementAnimator::GetCurrentPos() const {
    return useLocalPosition ? transform().localPosition() : transform().position();
}

// Goes from the old parent's space to world space and then into the new parent's, so that
// re-parenting alone does not read as a jump. With no parent, local and world space are the same.
void BlendedMovementAnimator::CarryOverToNewParent() {
    engine::Transform* newParent = transform().parent();
    engine::Vector3 world = lastPos;
    if (engine::Transform* oldParent = previousParent.Get()) world = oldParent->TransformPoint(lastPos);
    lastPos = newParent ? newParent->InverseTransformPoint(world) : world;
    previousParent = newParent;
}

void BlendedMovementAnimator::LateUpdate() {
    const engine::Vector3 current = GetCurrentPos();
    // This must come before the subtraction below, which needs both positions in one space. World
    // positions do not depend on the parent and need no conversion.
    if (useLocalPosition && transform().parent() != previousParent.Get()) CarryOverToNewParent();

    engine::Vector3 movement = lastPos - current;
    if (discardVerticalMovement) movement.y = 0.0f;
    // A speed set from code below the editor's floor would divide by zero.
    const float fullSpeed = std::max(maxSpeed, MIN_MAX_SPEED);
    // Moving 0.05 units in 0.02 s is 2.5 units per second; with a full speed of 5 that gives 0.5.
    // The 0.001 s floor avoids a division by zero when no time passes.
    const float speed = engine::Magnitude(movement) / std::max(engine::Time::deltaTime(), 0.001f) / fullSpeed;

    motion.targetValue = engine::Mathf::Clamp01(speed);
    motion.Blend(1.0f);
    if (animator) animator->SetFloat(motionKey, motion.currentValue);
    lastPos = current;
}

}  // namespace game
