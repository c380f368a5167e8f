#pragma once
// One animation on the tween timeline: timing (delay, duration, loops, ease), callbacks and
// control. Tweener<T> drives a value, Sequence orders other tweens; the TweenRunner updates
// top-level tweens once per frame. Tweens are made by Tweens::To, Tweens::Sequence and the
// shortcuts; the reference a factory returns is for configuring it now, keep a TweenHandle to
// reach it in later frames.
//
// Life of a tween: it waits out its delay, then starts (captures its start value, fires
// OnStart), plays its loops (OnUpdate each update, OnStepComplete after each loop) and ends by
// completing (final value applied, then OnComplete, then OnKill), by Kill (OnKill only), or
// quietly, without callbacks, once its target object is destroyed. An ended tween is no longer
// active. A tween added to a sequence is owned and played by the sequence.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class Sequence;
class TweenRunner;

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // odd loops play backwards (the eased path, reversed in time)
    Incremental,  // each loop continues from where the last one ended; sequences restart instead
};

inline constexpr int INFINITE_LOOPS = -1;

// What a handle reads after the tween itself may be gone.
struct TweenLifetime {
    bool active = true;
    bool completed = false;
    // The tween's target: once it is destroyed the tween counts as ended, from the end of that
    // frame, although the runner only lets go of it in its next update.
    std::shared_ptr<const LifeToken> targetLife;

    bool IsActive() const { return active && !(targetLife && !targetLife->alive); }
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- Settings: set them before the tween starts ---
    // Default OutQuad (Linear for sequences, punches and shakes).
    Tween& SetEase(Ease ease, float overshootOrAmplitude = DEFAULT_EASE_OVERSHOOT,
                   float period = DEFAULT_EASE_PERIOD);
    Tween& SetDelay(float seconds);
    // `loops` whole plays; -1 (any negative) loops forever, 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: runs on unscaled real time, unaffected by the time scale.
    Tween& SetUpdate(bool unscaledTime);
    // The object the tween belongs to: Tweens::Kill(target) finds it, and it dies quietly with it.
    Tween& SetTarget(Object* target);
    Tween& SetId(std::string id);
    // One callback of each kind; setting one again replaces it.
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    // --- Control of a top-level tween (nested ones belong to their sequence) ---
    // Ends the tween: OnKill only, or, with `complete`, as Complete() does first. A tween that
    // loops forever cannot complete, so Kill(true) just kills it.
    void Kill(bool complete = false);
    // Jumps to the end: the final value is applied, OnComplete then OnKill fire. Ignored for
    // tweens that loop forever. `withCallbacks`: a sequence also fires the callbacks it skips
    // (its own and those of its nested tweens); otherwise only its own OnComplete and OnKill.
    void Complete(bool withCallbacks = false);
    void Pause();
    void Play();
    // Back to the start value and plays again, with the delay unless told otherwise. The start
    // values captured at the first start are kept; OnStart does not fire again.
    void Restart(bool includeDelay = true);
    // Jumps to `seconds` into the loops (delay excluded) without firing the callbacks it skips;
    // reaching the end completes the tween. Pauses it unless `andPlay`.
    void Goto(float seconds, bool andPlay = false);

    // --- State ---
    bool IsActive() const { return lifetime_->active; }
    // Active and not paused; a tween waiting out its delay is playing.
    bool IsPlaying() const;
    // Top-level: completed (and so no longer active). Nested: at its end on the sequence's playhead.
    bool IsComplete() const;
    bool HasStarted() const { return started_; }
    bool IsNested() const { return parent_ != nullptr; }
    // Seconds played, delay excluded: over all loops, or within the current one.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all of them (infinity for endless loops); delay excluded.
    float Duration(bool includeLoops = true) const;
    float Delay() const { return float(delay_); }
    int Loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    int CompletedLoops() const;
    Ease ease() const { return ease_; }
    bool usesUnscaledTime() const { return unscaledTime_; }
    // The target, or nullptr when there is none or it has been destroyed.
    Object* Target() const;
    bool HasTarget(const Object* target) const;
    const std::string& Id() const { return id_; }
    const std::shared_ptr<TweenLifetime>& Lifetime() const { return lifetime_; }

protected:
    // What each callback kind may fire during one move of the playhead.
    struct CallbackMode {
        bool lifecycle = true;  // OnStart, OnComplete
        bool progress = true;   // OnUpdate, OnStepComplete
        bool inner = true;      // a sequence's own callbacks and its nested tweens
    };

    Tween() = default;

    void SetDurationSeconds(double seconds) { duration_ = seconds > 0 ? seconds : 0; }
    double DurationSeconds() const { return duration_; }
    // Delay plus every loop (one loop when looping forever).
    double FullLength() const;
    // The ease applied to `position` seconds into `loop`, backwards on a yoyo's odd loops.
    float EasedProgress(int loop, double position) const;
    // True once the tween or the sequence it belongs to ended, or it was sent elsewhere by a
    // callback; the caller stops there.
    bool Interrupted(unsigned generation) const;
    unsigned Generation() const;

    // Called before the tween first starts, and before Complete or Goto jump; may run again.
    virtual void Prepare() {}
    // Captures the start values when the tween starts, after its delay.
    virtual void CaptureStart() {}
    // Applies the state `position` seconds into loop `loop`.
    virtual void Render(int loop, double position, const CallbackMode& mode) = 0;
    // Puts the start values back (restart, a rewinding sequence).
    virtual void RenderBeforeStart() = 0;
    // The playhead enters `loop` going forwards.
    virtual void BeginLoop(int /*loop*/) {}
    // The tween ended: nested tweens end with it (firing their OnKill when `fireKill`).
    virtual void EndNested(bool /*fireKill*/) {}

    static void Fire(const Callback& callback) {
        if (callback) callback();
    }

private:
    friend class Sequence;
    friend class TweenRunner;

    // Moves the playhead to `total` seconds since the tween was first played, delay included.
    void MoveTo(double total, const CallbackMode& mode);
    void Advance(float deltaTime);
    bool CompleteLoops(const CallbackMode& mode);
    void End(bool completed);
    // The target was destroyed: the tween ends without a word.
    void Die();
    // Ends the tween quietly if its target is gone, so that no control touches a dead object.
    bool DiedWithTarget();
    bool TargetDestroyed() const { return targetLife_ && !targetLife_->alive; }
    const Tween& Root() const;
    bool RefuseNested(const char* action) const;

    double duration_ = 0;
    double delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = DEFAULT_EASE;
    float overshoot_ = DEFAULT_EASE_OVERSHOOT;
    float period_ = DEFAULT_EASE_PERIOD;
    bool unscaledTime_ = false;
    Object* target_ = nullptr;
    std::shared_ptr<LifeToken> targetLife_;
    std::string id_;
    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

    double total_ = 0;  // playhead, delay included
    int loop_ = 0;
    double position_ = 0;  // within loop_
    bool started_ = false;
    bool beforeStart_ = true;  // nothing rendered since the start or the last rewind
    bool atEnd_ = false;
    bool playing_ = true;
    unsigned generation_ = 0;
    Tween* parent_ = nullptr;  // the sequence that owns it
    std::shared_ptr<TweenLifetime> lifetime_ = std::make_shared<TweenLifetime>();
};

}  // namespace engine
