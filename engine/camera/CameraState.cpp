/*
 * Mixes two camera views by one shared weight, so position, rotation and field of view arrive
 * together.
 */
#include "engine/camera/CameraState.h"

#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"

namespace engine {

CameraState CameraState::Lerp(const CameraState& from, const CameraState& to, float t) {
    t = Mathf::Clamp01(t);
    // The engine:: prefix is needed: inside this member, plain Lerp would find CameraState::Lerp
    // and hide the vector one.
    return CameraState{engine::Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
                       Mathf::Lerp(from.fieldOfView, to.fieldOfView, t)};
}

}  // namespace engine
