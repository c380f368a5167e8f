#pragma once
// The headless test world: a fresh temporary persistent-data folder, the headless platform at a
// fixed 1/60 s frame, a seeded random generator and a capture of the log.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

class TestWorld {
public:
    explicit TestWorld(uint32_t seed = 12345);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    engine::World& world() { return *world_; }
    engine::HeadlessPlatform& platform() { return platform_; }
    LogCapture& log() { return log_; }
    const std::string& dataDir() const { return dataFolder_.Path(); }

    void RunFrames(int frames);
    // Runs whole frames until at least `seconds` of scaled game time have passed.
    void RunSeconds(double seconds);
    // Runs frames until the condition holds (checked before each frame); false if it never did.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 10000);

    // Input through the platform's finger list, so the real dispatch path runs. Pixel positions;
    // each call runs one frame.
    void Press(engine::Vector2 position, int finger = 0);
    void Move(engine::Vector2 position, int finger = 0);
    void Release(int finger = 0);
    void Tap(engine::Vector2 position, int finger = 0);
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 10, int finger = 0);

private:
    TempFolder dataFolder_;
    LogCapture log_;
    engine::HeadlessPlatform platform_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace testing_support
