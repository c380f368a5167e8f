/*
 * Forwards control calls to a weakly held tween through Get(), which consults the shared lifetime
 * record before it locks the pointer.
 */
#include "engine/tween/TweenHandle.h"

namespace engine {

TweenHandle::TweenHandle(Tween& tween) : tween_(tween.weak_from_this()), lifetime_(tween.Lifetime()) {}

bool TweenHandle::IsPlaying() const {
    const Tween* tween = Get();
    return tween && tween->IsPlaying();
}

bool TweenHandle::IsComplete() const {
    if (const Tween* tween = Get()) return tween->IsComplete();
    // Get() gives null once the tween has ended, so the answer then comes from the lifetime
    // record, which this handle keeps alive even after the tween object is gone.
    return lifetime_ && lifetime_->completed;
}

Tween* TweenHandle::Get() const {
    return IsActive() ? tween_.lock().get() : nullptr;
}

void TweenHandle::Kill(bool complete) const {
    if (Tween* tween = Get()) tween->Kill(complete);
}

void TweenHandle::Complete(bool withCallbacks) const {
    if (Tween* tween = Get()) tween->Complete(withCallbacks);
}

void TweenHandle::Pause() const {
    if (Tween* tween = Get()) tween->Pause();
}

void TweenHandle::Play() const {
    if (Tween* tween = Get()) tween->Play();
}

void TweenHandle::Restart(bool includeDelay) const {
    if (Tween* tween = Get()) tween->Restart(includeDelay);
}

void TweenHandle::Goto(float seconds, bool andPlay) const {
    if (Tween* tween = Get()) tween->Goto(seconds, andPlay);
}

void TweenHandle::Reset() {
    tween_.reset();
    lifetime_.reset();
}

Until TweenHandle::WaitForCompletion() const {
    // The lambda holds its own copy of the lifetime, so the wait goes on even if this handle is
    // Reset. An empty handle satisfies it.
    return Until::Holding([lifetime = lifetime_] { return !lifetime || !lifetime->IsActive(); });
}

}  // namespace engine
