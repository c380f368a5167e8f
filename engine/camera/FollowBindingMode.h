#pragma once
// The space a follow offset is given in.

namespace engine {

enum class FollowBindingMode {
    WorldSpace,    // added to the target's position as it is
    LockToTarget,  // turned with the target's world rotation (scale ignored)
};

}  // namespace engine
