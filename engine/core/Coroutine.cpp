/*
 * Implements the waits a routine can co_await. The timed and conditional ones only record in the
 * routine's state what it waits for, and the scheduler's per-frame pass reads that to resume it.
 * Waiting for another routine enters the caller in that routine's waiters list instead. A Routine
 * owns its coroutine frame until the scheduler takes it by Release.
 */
#include "engine/core/Coroutine.h"

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

// Rethrows to learn the type, then swallows the exception after logging it. The routine ends as if
// it had returned, and routines waiting for it go on.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception(std::string("Exception in a routine: ") + e.what());
    } catch (...) {
        Log::Exception("Unknown exception in a routine");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

namespace {

RoutineState& StateOf(Routine::Handle awaiting) {
    return *awaiting.promise().state;
}

void Wait(Routine::Handle awaiting, WaitKind kind, double until = 0, std::function<bool()> predicate = {}) {
    RoutineState& state = StateOf(awaiting);
    state.wait = kind;
    // The scheduler resumes only in a later frame than this one, so even a wait of zero seconds
    // lasts until the next frame.
    state.waitFrame = Time::frameCount();
    state.waitUntil = until;
    state.predicate = std::move(predicate);
}

}  // namespace

bool Routine::await_suspend(Handle awaiting) {
    RoutineState& parent = StateOf(awaiting);
    Component* host = parent.host;
    Coroutine child = World::Current().coroutines().Start(*host, std::move(*this));
    // Start has already run the child to its first wait. If it ended there, returning false lets
    // the caller go on without suspending; nobody would wake it otherwise.
    if (!child.IsRunning()) return false;
    parent.wait = WaitKind::Routine;
    child.State().lock()->waiters.push_back(parent.self);
    return true;
}

bool Coroutine::IsRunning() const {
    auto state = state_.lock();
    return state && !state->finished;
}

bool Coroutine::await_suspend(Routine::Handle awaiting) {
    auto target = state_.lock();
    if (!target || target->finished) return false;
    RoutineState& parent = StateOf(awaiting);
    parent.wait = WaitKind::Routine;
    target->waiters.push_back(parent.self);
    return true;
}

void NextFrame::await_suspend(Routine::Handle awaiting) const {
    Wait(awaiting, WaitKind::NextFrame);
}

void Seconds::await_suspend(Routine::Handle awaiting) const {
    Wait(awaiting, WaitKind::Seconds, Time::timeAsDouble() + seconds);
}

void RealSeconds::await_suspend(Routine::Handle awaiting) const {
    Wait(awaiting, WaitKind::RealSeconds, Time::unscaledTimeAsDouble() + seconds);
}

void Until::await_suspend(Routine::Handle awaiting) const {
    Wait(awaiting, WaitKind::Until, 0, predicate_);
}

void While::await_suspend(Routine::Handle awaiting) const {
    // Stored as the opposite condition, so the scheduler needs no separate kind for it.
    Wait(awaiting, WaitKind::Until, 0, [p = predicate_] { return !p(); });
}

// Frees a frame the scheduler has not destroyed itself, as when the scheduler goes away with
// routines still waiting.
RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

}  // namespace engine
