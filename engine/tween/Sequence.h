#pragma once
// A timeline of tweens and callbacks, played as one tween (with its own delay, loops, ease and
// callbacks). Made by Tweens::Sequence(); filled before it starts.
//
// Placement: Append starts a step when everything added before it has ended; Join starts it
// together with the step, interval or callback added last; Insert at a given time; Prepend at
// the start, pushing the rest later. An interval is an appended pause. Tweens added here belong
// to the sequence: they no longer run on their own and cannot be controlled one by one.
//
// Playback: steps starting later are applied later, so on one property the later step wins
// (and among steps starting together, the one added last). A callback fires once each time the
// playhead passes its time, in order of time, then of adding, with everything before it applied
// first, also when one frame jumps over several. A sequence with nothing but callbacks at time
// 0 fires them and completes on its first update. At equal times, steps and callbacks go in
// the order they were added. The ease (Linear by default) bends the sequence's own time; an
// Incremental loop type plays like Restart. Kill and Complete end the nested tweens too (their
// OnKill fires, before the sequence's own).

#include <vector>

#include "engine/tween/TweenOptions.h"

namespace engine {

class Sequence : public TweenOptions<Sequence> {
public:
    Sequence();

    Sequence& Append(Tween& tween);
    Sequence& Join(Tween& tween);
    Sequence& Insert(float atSeconds, Tween& tween);
    Sequence& Prepend(Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    // Fires together with the start of the step added last.
    Sequence& JoinCallback(Callback callback);
    Sequence& InsertCallback(float atSeconds, Callback callback);

protected:
    void Prepare() override;
    void Render(int loop, double position, const CallbackMode& mode) override;
    void RenderBeforeStart() override;
    void BeginLoop(int loop) override;
    void EndNested(bool fireKill) override;

private:
    struct Step {
        double start = 0;
        std::shared_ptr<Tween> tween;
        int order = 0;
        bool reached = false;  // rendered since the playhead last was before its start
        double lastLocal = 0;
    };
    struct Cue {
        double time = 0;
        Callback callback;
        int order = 0;
    };

    bool Adopt(Tween& tween, const char* how);
    void AddStep(double start, Tween& tween);
    void AddCue(double time, Callback callback);
    void ShiftEverything(double seconds);
    bool RefuseLocked(const char* how) const;
    // Moves the inner playhead (seconds on the timeline, -1 before the start) to `to`.
    void MoveInnerPlayhead(double to, const CallbackMode& mode);
    // Renders every step at `time`, except those starting at `time` added after `addedBefore`.
    void RenderSteps(double time, bool forwards, const CallbackMode& mode, unsigned generation,
                     int addedBefore);

    std::vector<Step> steps_;
    std::vector<Cue> cues_;
    double lastAddedTime_ = 0;
    int nextOrder_ = 0;
    bool locked_ = false;
    double playhead_ = BEFORE_START;
    unsigned moves_ = 0;

    static constexpr double BEFORE_START = -1.0;
    static constexpr int NO_ORDER_LIMIT = 1 << 30;
};

}  // namespace engine
