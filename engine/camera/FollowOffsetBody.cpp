/*
 * Finds the spot a follow offset leads to; damping is left to VirtualCamera.
 */
#include "engine/camera/FollowOffsetBody.h"

namespace engine {

Vector3 FollowOffsetBody::DesiredPosition(const Vector3& targetPosition,
                                          const Quaternion& targetRotation) const {
    switch (bindingMode) {
        case FollowBindingMode::LockToTarget:
            // For a target turned 180 degrees about y, the offset (0, 0, -10) becomes (0, 0, 10).
            return targetPosition + targetRotation * followOffset;
        case FollowBindingMode::WorldSpace:
            break;
    }
    return targetPosition + followOffset;
}

}  // namespace engine
