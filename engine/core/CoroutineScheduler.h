#pragma once
// Keeps the started routines in start order and resumes those whose wait is over.

#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"

namespace engine {

class CoroutineScheduler {
public:
    ~CoroutineScheduler();

    // Runs the routine up to its first wait; the handle is empty when it finished at once.
    Coroutine Start(Component& host, Routine routine);
    void Stop(const Coroutine& coroutine);
    void StopAll(const Component& host);
    void StopAllOnObjectTree(const class GameObject& root);

    // The frame's resume pass.
    void ResumeDue();

    size_t RunningCount() const;

private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(const std::shared_ptr<RoutineState>& state);
    static bool IsDue(const RoutineState& state);
    static bool HostCanRun(const RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
