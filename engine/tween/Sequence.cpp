/*
 * Builds a timeline of tweens and callbacks and plays it by moving one inner playhead. The
 * building methods give each entry a time and a running order number until Prepare locks the lists
 * and sorts them. From then on Render turns the position within a loop into a timeline time, and
 * MoveInnerPlayhead walks there, stopping at each cue it passes and having RenderSteps apply the
 * tweens up to that point. Callbacks may interrupt or move the sequence again, so the walk checks
 * after each one whether it may go on.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Negative, infinite and NaN times all become 0, so none of them can reach the sorting or the
// total length.
double NonNegative(float seconds) {
    return std::isfinite(seconds) && seconds > 0 ? double(seconds) : 0.0;
}

}  // namespace

Sequence::Sequence() {
    // With Linear, Render passes its position on unbent.
    Tween::SetEase(Ease::Linear);
}

// ---- building ---------------------------------------------------------------------------------

bool Sequence::RefuseLocked(const char* how) const {
    // True means refused. Prepare sorts the lists only once, so a later entry would sit out of
    // order.
    if (!locked_ && IsActive()) return false;
    Log::Warning(std::string("Cannot ") + how + " a sequence that already started or ended");
    return true;
}

bool Sequence::Adopt(Tween& tween, const char* how) {
    if (RefuseLocked(how)) return false;
    // Walking up the parents also catches longer cycles, such as adding an outer sequence to one
    // nested inside it.
    for (const Tween* t = this; t; t = t->parent_) {
        if (t == &tween) {
            Log::Error("A sequence cannot contain itself");
            return false;
        }
    }
    const char* problem = nullptr;
    // Tested first because AddStep calls shared_from_this, which throws for an object no
    // shared_ptr owns.
    if (tween.weak_from_this().expired())
        problem = "it was not made by Tweens";
    else if (!tween.IsActive())
        problem = "it already ended";
    else if (tween.IsNested())
        problem = "it already belongs to a sequence";
    else if (tween.HasStarted())
        problem = "it already started";
    if (problem) {
        Log::Warning(std::string("Cannot add a tween to a sequence: ") + problem);
        return false;
    }
    // An endless step would have no end to place the next one after.
    if (tween.loops_ < 0) {
        Log::Warning("A tween inside a sequence cannot loop forever; it plays once");
        tween.loops_ = 1;
    }
    tween.parent_ = this;
    return true;
}

// The length only grows here. After a step of length 2 and a joined one of length 3, both at 0,
// the next Append starts at 3.
void Sequence::AddStep(double start, Tween& tween) {
    steps_.push_back(Step{start, tween.shared_from_this(), nextOrder_++});
    lastAddedTime_ = start;
    SetDurationSeconds(std::max(DurationSeconds(), start + tween.FullLength()));
}

// Leaves lastAddedTime_ to the callers. Steps and cues draw from the same order counter, so their
// orders can be compared.
void Sequence::AddCue(double time, Callback callback) {
    cues_.push_back(Cue{time, std::move(callback), nextOrder_++});
    SetDurationSeconds(std::max(DurationSeconds(), time));
}

// lastAddedTime_ is not shifted; both callers set it to 0 afterwards.
void Sequence::ShiftEverything(double seconds) {
    for (Step& step : steps_) step.start += seconds;
    for (Cue& cue : cues_) cue.time += seconds;
    SetDurationSeconds(DurationSeconds() + seconds);
}

Sequence& Sequence::Append(Tween& tween) {
    if (Adopt(tween, "append to")) AddStep(DurationSeconds(), tween);
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    if (Adopt(tween, "join to")) AddStep(lastAddedTime_, tween);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween& tween) {
    if (Adopt(tween, "insert into")) AddStep(NonNegative(atSeconds), tween);
    return *this;
}

Sequence& Sequence::Prepend(Tween& tween) {
    if (!Adopt(tween, "prepend to")) return *this;
    // Shifting must come before the new step is added, or that step would move too.
    ShiftEverything(tween.FullLength());
    AddStep(0, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (RefuseLocked("append to")) return *this;
    // Taken before the length grows: after 2 seconds plus an interval of 1, Join starts at 2 and
    // Append at 3.
    lastAddedTime_ = DurationSeconds();
    SetDurationSeconds(DurationSeconds() + NonNegative(seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (RefuseLocked("prepend to")) return *this;
    ShiftEverything(NonNegative(seconds));
    lastAddedTime_ = 0;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    if (RefuseLocked("append to")) return *this;
    lastAddedTime_ = DurationSeconds();
    AddCue(lastAddedTime_, std::move(callback));
    return *this;
}

Sequence& Sequence::JoinCallback(Callback callback) {
    if (!RefuseLocked("join to")) AddCue(lastAddedTime_, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Callback callback) {
    if (RefuseLocked("insert into")) return *this;
    lastAddedTime_ = NonNegative(atSeconds);
    AddCue(lastAddedTime_, std::move(callback));
    return *this;
}

// ---- playback ---------------------------------------------------------------------------------

void Sequence::Prepare() {
    if (locked_) return;
    locked_ = true;
    // Nested settings may have changed since they were added.
    double length = DurationSeconds();
    // Starts stay put, so a step that became longer after it was added overlaps the ones behind
    // it.
    for (const Step& step : steps_) length = std::max(length, step.start + step.tween->FullLength());
    SetDurationSeconds(length);
    // The playhead walk relies on this order; entries with equal times keep the order in which
    // they were added.
    std::stable_sort(steps_.begin(), steps_.end(), [](const Step& a, const Step& b) {
        return a.start != b.start ? a.start < b.start : a.order < b.order;
    });
    std::stable_sort(cues_.begin(), cues_.end(), [](const Cue& a, const Cue& b) {
        return a.time != b.time ? a.time < b.time : a.order < b.order;
    });
}

void Sequence::Render(int loop, double position, const CallbackMode& mode) {
    const double length = DurationSeconds();
    double inner = 0;
    if (length > 0) {
        // Odd Yoyo loops run backwards: with length 4, position 1 becomes 3.
        if (loopType() == LoopType::Yoyo && loop % 2 == 1) position = length - position;
        // The clamp keeps eases that overshoot, such as Back, from leaving the timeline.
        inner = ease() == Ease::Linear ? position
                                       : length * std::clamp(double(EasedProgress(0, position)), 0.0, 1.0);
    }
    MoveInnerPlayhead(std::clamp(inner, 0.0, length), mode);
}

void Sequence::RenderBeforeStart() {
    // Silent rewind. Being below 0, BEFORE_START puts even a cue at time 0 ahead of the playhead
    // again.
    MoveInnerPlayhead(BEFORE_START, CallbackMode{false, false, false});
}

void Sequence::BeginLoop(int /*loop*/) {
    // A Yoyo loop carries on from the end just reached, while the other types rewind so that steps
    // and cues can run afresh.
    if (loopType() != LoopType::Yoyo) MoveInnerPlayhead(BEFORE_START, CallbackMode{false, false, false});
}

void Sequence::MoveInnerPlayhead(double to, const CallbackMode& mode) {
    const double from = playhead_;
    if (to == from) return;
    const unsigned moves = ++moves_;
    const unsigned generation = Generation();
    // A changed moves_ means a callback moved this playhead meanwhile; going on would overwrite
    // the newer position with an old one.
    auto interrupted = [&] { return Interrupted(generation) || moves_ != moves; };
    const bool forwards = to > from;
    const CallbackMode nested{mode.inner, mode.inner, mode.inner};

    // Each cue passed: everything up to its time first, then the cue.
    const size_t count = cues_.size();
    for (size_t k = 0; k < count; ++k) {
        const Cue& cue = cues_[forwards ? k : count - 1 - k];
        // The start is excluded and the target included. Moving 1 to 2 fires a cue at 2 but not at
        // 1, and moving back fires the one at 1, so a turn at a cue does not fire it twice.
        const bool passed = forwards ? cue.time > from && cue.time <= to : cue.time < from && cue.time >= to;
        if (!passed) continue;
        // Steps starting with the cue but added after it wait for it (a callback can set what
        // they start from).
        RenderSteps(cue.time, forwards, nested, generation, forwards ? cue.order : NO_ORDER_LIMIT);
        if (interrupted()) return;
        // Set before the callback, so that a move made from inside it starts here and does not
        // pass this cue again.
        playhead_ = cue.time;
        if (mode.inner && cue.callback) {
            const Callback callback = cue.callback;  // the cue list stays, but be safe with reentry
            callback();
            if (interrupted()) return;
        }
    }
    // Also starts the steps held back by a cue at exactly this time.
    RenderSteps(to, forwards, nested, generation, NO_ORDER_LIMIT);
    if (interrupted()) return;
    playhead_ = to;
}

void Sequence::RenderSteps(double time, bool forwards, const CallbackMode& mode, unsigned generation,
                           int addedBefore) {
    const size_t count = steps_.size();
    for (size_t k = 0; k < count; ++k) {
        // Going backwards, later steps are undone first, so the earlier step has the last word on
        // a shared property.
        Step& step = steps_[forwards ? k : count - 1 - k];
        Tween& tween = *step.tween;
        if (tween.TargetDestroyed()) continue;
        if (step.start == time && step.order > addedBefore && !step.reached) continue;
        double local = time - step.start;
        // A step behind its start gets one move with a negative time, then none until it is
        // reached again.
        if (local < 0) {
            if (!step.reached) continue;
            step.reached = false;
        } else {
            local = std::min(local, tween.FullLength());
            // Keeps a finished step from being applied again and overwriting later ones: with
            // length 2, local times 2 and 5 both count as 2.
            if (step.reached && local == step.lastLocal) continue;
            step.reached = true;
            step.lastLocal = local;
        }
        tween.MoveTo(local, mode);
        if (Interrupted(generation)) return;
    }
}

void Sequence::EndNested(bool fireKill) {
    for (const Step& step : steps_) {
        Tween& tween = *step.tween;
        if (!tween.lifetime_->active) continue;
        // Cleared before any callback runs, so a nested call skips this tween. A nested sequence
        // ends its own steps before its OnKill fires.
        tween.lifetime_->active = false;
        tween.lifetime_->completed = tween.atEnd_;
        tween.EndNested(fireKill && !tween.TargetDestroyed());
        // The target is checked again because the callbacks just run may have destroyed it.
        if (fireKill && !tween.TargetDestroyed()) Fire(tween.onKill_);
    }
}

}  // namespace engine
