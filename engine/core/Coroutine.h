#pragma once
// Timed routines on C++20 coroutines. A function returning Routine may co_await NextFrame{},
// Seconds{s} (scaled time), RealSeconds{s}, Until{predicate} (tested once per frame, first in the
// next frame), another Routine (started at once; the caller goes on when it ends) or a running
// Coroutine.
//
// Our compiler (GCC 12) destroys a lambda, or any temporary made by aggregate initialization,
// written inside a co_await expression twice when the routine is stopped at that wait (its host
// destroyed, StopCoroutine, a scene change). Such temporaries must be trivially destructible:
// Until and While refuse, at compile time, a condition that captures anything else (a Ref, a
// shared_ptr, a string, a std::function). Let the condition read the component's own fields and
// capture `this`, references and plain values; make any other wait object a named variable.

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // co_await of a Routine: starts it on the awaiting routine's host.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle awaiting);
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// The handle of a started routine.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    const std::weak_ptr<RoutineState>& State() const { return state_; }

    bool await_ready() const noexcept { return !IsRunning(); }
    bool await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}

private:
    std::weak_ptr<RoutineState> state_;
};

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, Routine };

struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
struct NextFrame : WaitBase {
    void await_suspend(Routine::Handle awaiting) const;
};
struct Seconds : WaitBase {
    float seconds = 0;
    explicit Seconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle awaiting) const;
};
struct RealSeconds : WaitBase {
    float seconds = 0;
    explicit RealSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle awaiting) const;
};
// Resumes once `predicate` holds.
class Until : public WaitBase {
public:
    template <class F>
    requires std::is_invocable_r_v<bool, F&>
    explicit Until(F predicate) : predicate_(std::move(predicate)) {
        static_assert(
            std::is_trivially_destructible_v<F>,
            "a wait condition may capture only `this`, references and plain values (see Coroutine.h)");
    }
    // A condition made by a function that returns the wait, outside any co_await expression,
    // where captures of any kind are safe.
    static Until Holding(std::function<bool()> predicate) { return Until(Made{}, std::move(predicate)); }

    void await_suspend(Routine::Handle awaiting) const;

private:
    struct Made {};
    Until(Made, std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    std::function<bool()> predicate_;
};

// Resumes once `predicate` no longer holds.
class While : public WaitBase {
public:
    template <class F>
    requires std::is_invocable_r_v<bool, F&>
    explicit While(F predicate) : predicate_(std::move(predicate)) {
        static_assert(
            std::is_trivially_destructible_v<F>,
            "a wait condition may capture only `this`, references and plain values (see Coroutine.h)");
    }

    void await_suspend(Routine::Handle awaiting) const;

private:
    std::function<bool()> predicate_;
};

struct RoutineState {
    Routine::Handle handle;
    Component* host = nullptr;
    std::weak_ptr<LifeToken> hostLife;
    WaitKind wait = WaitKind::None;
    int waitFrame = 0;
    double waitUntil = 0;
    std::function<bool()> predicate;
    std::vector<std::weak_ptr<RoutineState>> waiters;
    std::weak_ptr<RoutineState> self;
    bool running = false;
    bool finished = false;
    ~RoutineState();
};

}  // namespace engine
