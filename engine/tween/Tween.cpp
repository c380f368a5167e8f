/*
 * Turns a single playhead, total_, counted in seconds with the delay included, into a loop index
 * and a position that subclasses draw through Render. Advance, Goto and Complete all pass through
 * MoveTo and differ in the time they ask for and the callbacks they allow. A callback may kill,
 * restart or move the tween while MoveTo is still on the stack, so MoveTo checks Interrupted after
 * rendering and firing, and gives up if the tween ended or generation_ changed. A tween finishes
 * through End, which fires callbacks, or through Die, which fires none.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

Tween::~Tween() {
    // The lifetime is shared and can outlast the tween, so whoever still holds it must read it as
    // ended.
    lifetime_->active = false;
}

// ---- settings ---------------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    ease_ = ease;
    overshoot_ = overshootOrAmplitude;
    period_ = period;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Negative, infinite and NaN delays become 0, which keeps the playhead comparisons in MoveTo
    // meaningful.
    delay_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Leaves loops_ at -1 or at least 1; MoveTo uses loops_ - 1 as the index of the last loop.
    loops_ = loops < 0 ? INFINITE_LOOPS : std::max(loops, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    unscaledTime_ = unscaledTime;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    target_ = target;
    // The token stays readable after the object is gone, whereas target_ may then dangle and must
    // not be followed.
    targetLife_ = target ? target->Life() : nullptr;
    lifetime_->targetLife = targetLife_;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(Callback callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(Callback callback) {
    onKill_ = std::move(callback);
    return *this;
}

// ---- state ------------------------------------------------------------------------------------

bool Tween::IsPlaying() const {
    const Tween& root = Root();
    return root.lifetime_->active && root.playing_;
}

bool Tween::IsComplete() const {
    // MoveTo returns before End for a nested tween, so its end is read from the playhead and turns
    // false again when the sequence rewinds.
    return parent_ ? atEnd_ : lifetime_->completed;
}

float Tween::Elapsed(bool includeLoops) const {
    if (!started_ || beforeStart_) return 0.0f;
    return float(includeLoops ? double(loop_) * duration_ + position_ : position_);
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return float(duration_);
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return float(duration_ * loops_);
}

int Tween::CompletedLoops() const {
    // At the end loop_ still holds the last index: after 3 loops it is 2, and the answer is 3.
    return atEnd_ ? std::max(loops_, 1) : loop_;
}

Object* Tween::Target() const {
    return target_ && !TargetDestroyed() ? target_ : nullptr;
}

bool Tween::HasTarget(const Object* target) const {
    // The life check matters even when the addresses match, since a new object may occupy the
    // memory of a destroyed one.
    return target && target_ == target && !TargetDestroyed();
}

double Tween::FullLength() const {
    return delay_ + duration_ * std::max(loops_, 1);
}

float Tween::EasedProgress(int loop, double position) const {
    double t = duration_ > 0 ? position / duration_ : 1.0;
    // Time is mirrored before easing, so the eased path itself runs backwards: 0.5 s into loop 1
    // of a 2 s tween gives 0.25, then 0.75.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) t = 1.0 - t;
    return EvaluateEase(ease_, float(t), overshoot_, period_);
}

const Tween& Tween::Root() const {
    const Tween* tween = this;
    while (tween->parent_) tween = tween->parent_;
    return *tween;
}

unsigned Tween::Generation() const {
    return Root().generation_;
}

bool Tween::Interrupted(unsigned generation) const {
    const Tween& root = Root();
    return !root.lifetime_->active || root.generation_ != generation;
}

bool Tween::RefuseNested(const char* action) const {
    if (!parent_) return false;
    Log::Warning(std::string("A tween inside a sequence cannot ") + action +
                 " on its own; control the sequence");
    return true;
}

// ---- control ----------------------------------------------------------------------------------

bool Tween::DiedWithTarget() {
    if (!TargetDestroyed()) return false;
    Die();
    return true;
}

void Tween::Kill(bool complete) {
    if (RefuseNested("be killed") || !IsActive() || DiedWithTarget()) return;
    if (complete && loops_ >= 0) {
        Complete();
        // A callback can interrupt the completion and leave the tween active, in which case it is
        // still killed below.
        if (!IsActive()) return;
    }
    End(false);
}

void Tween::Complete(bool withCallbacks) {
    if (RefuseNested("complete") || !IsActive() || DiedWithTarget() || loops_ < 0) return;
    Prepare();
    // Raised before MoveTo reads it, so the new move runs through while an outer MoveTo, whose
    // callback led here, stops.
    ++generation_;
    MoveTo(FullLength(), CallbackMode{true, false, withCallbacks});
}

void Tween::Pause() {
    if (RefuseNested("pause")) return;
    playing_ = false;
}

void Tween::Play() {
    if (RefuseNested("play")) return;
    playing_ = true;
}

void Tween::Restart(bool includeDelay) {
    if (RefuseNested("restart") || !IsActive() || DiedWithTarget()) return;
    ++generation_;
    if (started_ && !beforeStart_) RenderBeforeStart();
    beforeStart_ = true;
    loop_ = 0;
    position_ = 0;
    atEnd_ = false;
    // Skipping the delay puts the playhead exactly at its end, so the next Advance renders at
    // once. started_ stays true, which is why the start values are not captured again.
    total_ = includeDelay ? 0 : delay_;
    playing_ = true;
}

void Tween::Goto(float seconds, bool andPlay) {
    if (RefuseNested("go to a time") || !IsActive() || DiedWithTarget()) return;
    Prepare();
    ++generation_;
    double time = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    // Two loops of 1.5 s cap Goto(10) at 3 s, which completes the tween.
    if (loops_ >= 0) time = std::min(time, duration_ * loops_);
    MoveTo(delay_ + time, CallbackMode{true, false, false});
    if (IsActive()) playing_ = andPlay;
}

// ---- playhead ---------------------------------------------------------------------------------

void Tween::Advance(float deltaTime) {
    MoveTo(total_ + double(deltaTime), CallbackMode{});
}

void Tween::MoveTo(double total, const CallbackMode& mode) {
    const unsigned generation = Generation();
    total_ = total;
    if (total < delay_) {
        if (started_ && !beforeStart_) {
            // The state is reset before rendering, and clearing atEnd_ lets a rewound tween reach
            // its end and fire its callbacks again.
            beforeStart_ = true;
            loop_ = 0;
            position_ = 0;
            atEnd_ = false;
            RenderBeforeStart();
        }
        return;
    }
    if (!started_) {
        started_ = true;
        Prepare();
        if (loops_ < 0 && duration_ <= 0) {
            Log::Warning("A tween of no duration cannot loop forever; it plays once");
            // Without a length the playhead could never leave loop 0 nor finish; one loop sends it
            // to the finished branch below.
            loops_ = 1;
        }
        CaptureStart();
        if (mode.lifecycle) {
            Fire(onStart_);
            if (Interrupted(generation)) return;
        }
    }
    beforeStart_ = false;

    const double local = total - delay_;
    int loop = 0;
    double position = 0;
    bool finished = false;
    if (loops_ >= 0 && local >= duration_ * loops_) {
        // With 3 loops of 0.5 s, a local time of 1.7 lands here as loop 2, position 0.5, while 1.2
        // gives loop 2, position 0.2 in the other branch.
        loop = loops_ - 1;
        position = duration_;
        finished = true;
    } else if (duration_ > 0) {
        loop = int(std::floor(local / duration_));
        // The clamp absorbs rounding in the division and multiplication, so the position never
        // leaves the loop.
        position = std::clamp(local - duration_ * loop, 0.0, duration_);
    }

    // Every loop boundary passed ends that loop on its final state before the next begins.
    while (loop_ < loop) {
        // A long step from loop 0 into loop 2 renders the ends of loops 0 and 1 in turn. A
        // backward move skips this and simply takes the new loop index.
        Render(loop_, duration_, mode);
        if (Interrupted(generation)) return;
        if (mode.progress) {
            Fire(onStepComplete_);
            if (Interrupted(generation)) return;
        }
        ++loop_;
        BeginLoop(loop_);
        if (Interrupted(generation)) return;
    }
    loop_ = loop;
    position_ = position;
    Render(loop, position, mode);
    if (Interrupted(generation)) return;
    if (mode.progress) {
        Fire(onUpdate_);
        if (Interrupted(generation)) return;
    }
    if (!finished) {
        atEnd_ = false;
        return;
    }
    // A nested tween can be moved again while resting at its end; its completion callbacks must
    // not repeat.
    if (atEnd_) return;
    atEnd_ = true;
    if (mode.progress) {
        // The loop above covers only loops left behind, so the last one reports its step here.
        Fire(onStepComplete_);
        if (Interrupted(generation)) return;
    }
    if (parent_) {
        // A nested tween stays active at its end, because the sequence may still rewind it.
        if (mode.lifecycle) Fire(onComplete_);
        return;
    }
    End(true);
}

void Tween::End(bool completed) {
    if (!lifetime_->active) return;
    // Cleared before any callback runs, so a Kill or Complete called from OnComplete or OnKill
    // returns without ending the tween twice.
    lifetime_->active = false;
    lifetime_->completed = completed;
    if (completed) Fire(onComplete_);
    EndNested(true);
    Fire(onKill_);
}

void Tween::Die() {
    if (!lifetime_->active) return;
    lifetime_->active = false;
    // Nested tweens end as well, but without firing their OnKill.
    EndNested(false);
}

}  // namespace engine
