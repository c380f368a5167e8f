#pragma once
// Scripts the engine's random draws for a test: each draw takes the next unit value.

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Random.h"

namespace testing_support {

// The unit value that makes Random::Range(low, high) return `pick`.
inline double UnitFor(int pick, int low, int high) {
    return (pick - low + 0.5) / double(high - low);
}

class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<double> units)
        : queue_(std::make_shared<std::deque<double>>(units.begin(), units.end())),
          drawsAtStart_(engine::Random::DrawCount()) {
        engine::Random::SetSourceForTests([queue = queue_] {
            if (queue->empty()) return 0.0;
            double next = queue->front();
            queue->pop_front();
            return next;
        });
    }
    ~ScriptedRandom() { engine::Random::SetSourceForTests(nullptr); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    uint64_t Draws() const { return engine::Random::DrawCount() - drawsAtStart_; }

private:
    std::shared_ptr<std::deque<double>> queue_;
    uint64_t drawsAtStart_;
};

}  // namespace testing_support
