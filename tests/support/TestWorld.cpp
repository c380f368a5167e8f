/*
 * Prepares the engine's global state, builds a world on top of it, advances it through Step, and
 * resets the data folder, preferences and random source at the end. Each basic input method
 * changes one finger on the platform and then steps once, so that frame sees the change.
 */
#include "tests/support/TestWorld.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"

namespace testing_support {

TestWorld::TestWorld(uint32_t seed) {
    engine::Paths::SetPersistentDataOverride(dataFolder_.Path());
    engine::Prefs::ReloadForTests();
    engine::Random::SetSourceForTests(nullptr);
    engine::Random::InitState(seed);
    world_ = std::make_unique<engine::World>(platform_);
}

TestWorld::~TestWorld() {
    // The world is destroyed first, while the data folder override is still in place.
    world_.reset();
    engine::Random::SetSourceForTests(nullptr);
    engine::Paths::SetPersistentDataOverride("");
    engine::Prefs::ReloadForTests();
}

void TestWorld::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step();
}

void TestWorld::RunSeconds(double seconds) {
    // The small slack keeps rounding in the summed frame times from costing an extra frame.
    const double end = engine::Time::timeAsDouble() + seconds - 1e-9;
    while (engine::Time::timeAsDouble() < end) {
        const double before = engine::Time::timeAsDouble();
        world_->Step();
        // With a time scale of zero the clock can stand still, and the loop would never end.
        if (engine::Time::timeAsDouble() == before && engine::Time::timeScale() == 0) break;
    }
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        world_->Step();
    }
    return condition();
}

void TestWorld::Press(engine::Vector2 position, int finger) {
    platform_.PressFinger(finger, position);
    world_->Step();
}

void TestWorld::Move(engine::Vector2 position, int finger) {
    platform_.MoveFinger(finger, position);
    world_->Step();
}

void TestWorld::Release(int finger) {
    platform_.ReleaseFinger(finger);
    world_->Step();
}

void TestWorld::Tap(engine::Vector2 position, int finger) {
    Press(position, finger);
    Release(finger);
}

void TestWorld::Drag(engine::Vector2 from, engine::Vector2 to, int steps, int finger) {
    Press(from, finger);
    // Four steps from x 0 to 100 move to 25, 50, 75 and 100.
    for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (float(i) / float(steps)), finger);
    Release(finger);
}

}  // namespace testing_support
