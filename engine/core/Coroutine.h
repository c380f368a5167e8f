#pragma once
// Timed routines on C++20 coroutines. A function returning Routine may co_await NextFrame{},
// Seconds{s} (scaled time), RealSeconds{s}, Until{predicate} (tested once per frame, first in the
// next frame), another Routine (started at once; the caller goes on when it ends) or a running
// Coroutine.

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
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
struct Until : WaitBase {
    std::function<bool()> predicate;
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle awaiting) const;
};
struct While : WaitBase {
    std::function<bool()> predicate;
    explicit While(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle awaiting) const;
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
