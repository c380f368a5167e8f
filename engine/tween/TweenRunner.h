#pragma once
// Plays every top-level tween in the frame's tween phase, in creation order, each on scaled or
// unscaled frame time. A tween created before the phase plays in it with this frame's time;
// one created during the phase (by a callback) first plays in the next frame. Tweens whose
// target was destroyed end quietly before their update. Reached through
// World::Current().GetSystem<TweenRunner>(); the Tweens facade wraps it.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenRunner : public WorldSystem {
public:
    TweenRunner() = default;
    ~TweenRunner() override;

    void Tweens() override;

    void Add(std::shared_ptr<Tween> tween);
    // Active top-level tweens, in creation order (a copy: callbacks may add and end tweens).
    std::vector<std::shared_ptr<Tween>> ActiveTweens() const;
    int TotalActive() const;
    int TotalPlaying() const;

private:
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace engine
