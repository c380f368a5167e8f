/*
 * Keeps a list of shared tweens and advances it once per call of Tweens(). Each pass ends tweens
 * with destroyed targets, advances the playing ones, and then drops whatever has ended or joined a
 * sequence. The query methods apply the same tests without changing the list.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

namespace {

bool Runs(const Tween& tween) {
    return tween.IsActive() && !tween.IsNested();
}

}  // namespace

TweenRunner::~TweenRunner() = default;

void TweenRunner::Add(std::shared_ptr<Tween> tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

void TweenRunner::Tweens() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Tweens added by callbacks land after `count` and wait for the next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a callback may Add a tween and reallocate the vector, and the
        // copy also keeps this tween alive while it runs.
        const std::shared_ptr<Tween> tween = tweens_[i];
        if (!Runs(*tween)) continue;
        if (tween->TargetDestroyed()) {
            tween->Die();
            continue;
        }
        if (tween->playing_) tween->Advance(tween->unscaledTime_ ? unscaled : scaled);
    }
    // Erasing waits until the loop is over so that its indices stay valid.
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tween) { return !Runs(*tween); });
}

std::vector<std::shared_ptr<Tween>> TweenRunner::ActiveTweens() const {
    std::vector<std::shared_ptr<Tween>> active;
    for (const auto& tween : tweens_) {
        if (Runs(*tween) && !tween->TargetDestroyed()) active.push_back(tween);
    }
    return active;
}

int TweenRunner::TotalActive() const {
    return int(std::count_if(tweens_.begin(), tweens_.end(),
                             [](const auto& t) { return Runs(*t) && !t->TargetDestroyed(); }));
}

int TweenRunner::TotalPlaying() const {
    return int(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return Runs(*t) && !t->TargetDestroyed() && t->IsPlaying();
    }));
}

}  // namespace engine
