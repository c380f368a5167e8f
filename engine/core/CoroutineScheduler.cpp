/*
 * Holds the state of started routines and decides when their frames run. Start takes over a frame
 * and runs it to its first wait; ResumeDue then resumes those whose wait is over and ends those
 * whose host is gone or inactive. Outside the destructor, endings go through Finish, which
 * destroys the frame and wakes the waiters at once. Finished states stay in routines_ until
 * ResumeDue erases them, so indexes hold while routines start and stop one another.
 */
#include "engine/core/CoroutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Lets a timed wait end on the intended frame when rounding leaves the clock a hair short.
constexpr double TIME_EPSILON = 1e-9;
}

CoroutineScheduler::~CoroutineScheduler() {
    // Frames are destroyed here, after their hosts' callbacks have run.
    for (auto& state : routines_) state->finished = true;
    // All are marked finished by now, so a destructor in one frame that asks about another routine
    // sees it as over.
    routines_.clear();
}

Coroutine CoroutineScheduler::Start(Component& host, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    if (!state->handle) return {};
    state->handle.promise().state = state.get();
    state->host = &host;
    state->hostLife = host.Life();
    state->self = state;
    // Listed before it first runs, so a StopAll called from that first stretch finds it.
    routines_.push_back(state);
    Resume(state);
    return state->finished ? Coroutine() : Coroutine(state);
}

void CoroutineScheduler::Stop(const Coroutine& coroutine) {
    auto state = coroutine.State().lock();
    if (!state || state->finished) return;
    Finish(state);
}

void CoroutineScheduler::StopAll(const Component& host) {
    // Finish may resume waiters that start new routines and make the vector grow, hence an index
    // and a copied pointer instead of iterators.
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto state = routines_[i];
        if (!state->finished && state->host == &host) Finish(state);
    }
}

void CoroutineScheduler::StopAllOnObjectTree(const GameObject& root) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto state = routines_[i];
        if (state->finished) continue;
        auto life = state->hostLife.lock();
        // The life token is tested first because the host pointer may dangle once the host is
        // gone. Routines of dead hosts are ended whatever tree they belonged to.
        if (!life || !life->alive || state->host->transform().IsChildOf(root.transform())) Finish(state);
    }
}

bool CoroutineScheduler::HostCanRun(const RoutineState& state) {
    auto life = state.hostLife.lock();
    return life && life->alive && state.host->gameObject().activeInHierarchy();
}

bool CoroutineScheduler::IsDue(const RoutineState& state) {
    if (Time::frameCount() <= state.waitFrame) return false;
    switch (state.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            return Time::timeAsDouble() + TIME_EPSILON >= state.waitUntil;
        case WaitKind::RealSeconds:
            return Time::unscaledTimeAsDouble() + TIME_EPSILON >= state.waitUntil;
        case WaitKind::Until:
            return state.predicate();
        case WaitKind::Routine:
            return false;  // resumed by the routine it waits for
    }
    return false;
}

void CoroutineScheduler::ResumeDue() {
    // Routines started during this pass ran up to their first wait already.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        auto state = routines_[i];
        if (state->finished || state->running) continue;
        if (!HostCanRun(*state)) {
            Finish(state);
            continue;
        }
        if (IsDue(*state)) Resume(state);
    }
    std::erase_if(routines_, [](const auto& state) { return state->finished; });
}

void CoroutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    // Cleared before resuming, since the routine records its next wait while it runs; clearing
    // afterwards would erase it.
    state->wait = WaitKind::None;
    state->predicate = nullptr;
    state->running = true;
    state->handle.resume();
    state->running = false;
    // The second test catches a routine that was stopped while it ran, whose frame can go now that
    // it has suspended.
    if (state->handle.done() || state->finished) Finish(state);
}

void CoroutineScheduler::Finish(const std::shared_ptr<RoutineState>& state) {
    if (state->running) {
        // Stopped from inside itself: the frame goes once it suspends.
        state->finished = true;
        return;
    }
    // Finished with a frame left means stopped from inside itself, with cleanup and waiters still
    // to come. Finished without one means that was done before.
    const bool wasFinished = state->finished && !state->handle;
    state->finished = true;
    if (state->handle) {
        state->handle.destroy();
        // Emptied so that ~RoutineState does not destroy the frame a second time.
        state->handle = {};
    }
    if (wasFinished) return;
    auto waiters = std::move(state->waiters);
    for (auto& weak : waiters) {
        auto waiter = weak.lock();
        if (waiter && !waiter->finished && waiter->wait == WaitKind::Routine) {
            if (HostCanRun(*waiter)) {
                Resume(waiter);
            } else {
                // Ending a waiter wakes its own waiters in turn, so a chain of waiting routines
                // unwinds in this one call.
                Finish(waiter);
            }
        }
    }
}

size_t CoroutineScheduler::RunningCount() const {
    return size_t(std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->finished; }));
}

}  // namespace engine
