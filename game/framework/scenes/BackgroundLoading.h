#pragma once
// The priority in force for background loads. Asynchronous scene loads carry it on their
// operation; the loader raises it for the length of a load and puts the earlier one back.

#include "game/framework/scenes/LoadingPriority.h"

namespace game {

class BackgroundLoading {
public:
    static LoadingPriority priority() { return priority_; }
    static void SetPriority(LoadingPriority priority) { priority_ = priority; }

private:
    static inline LoadingPriority priority_ = LoadingPriority::Normal;
};

}  // namespace game
