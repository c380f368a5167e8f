#pragma once
// A weak handle to a tween, safe to keep across frames: it reads inactive once the tween has
// ended (completed, killed, or died with its target), and its controls then do nothing.
// Made implicitly from what the factories return: TweenHandle pulse = TweenScale(...);

#include <memory>

#include "engine/core/Coroutine.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tween& tween);  // NOLINT: implicit on purpose

    bool IsActive() const { return lifetime_ && lifetime_->IsActive(); }
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    bool IsComplete() const;
    // The tween while it is active, else nullptr.
    Tween* Get() const;

    void Kill(bool complete = false) const;
    void Complete(bool withCallbacks = false) const;
    void Pause() const;
    void Play() const;
    void Restart(bool includeDelay = true) const;
    void Goto(float seconds, bool andPlay = false) const;
    void Reset();

    // co_await handle.WaitForCompletion(): resumes once the tween is no longer active.
    Until WaitForCompletion() const;

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a.lifetime_ == b.lifetime_; }

private:
    std::weak_ptr<Tween> tween_;
    std::shared_ptr<const TweenLifetime> lifetime_;
};

}  // namespace engine
