#pragma once
// What the engine needs from the machine it runs on. The headless platform drives everything
// from code (tests, automated play); the SDL platform opens a real window.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct RefreshRate {
    uint32_t numerator = 60;
    uint32_t denominator = 1;
    // A denominator of 0 reads as 60 Hz.
    double Value() const { return denominator == 0 ? 60.0 : double(numerator) / double(denominator); }
};

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
};

enum class FingerPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, in pixels with the origin at the bottom-left and y up.
struct Finger {
    int id = 0;
    Vector2 position{0, 0};
    FingerPhase phase = FingerPhase::Began;
};

// Finger ids from here up are left to code (scripted play); the device's own stay below.
inline constexpr int FIRST_SCRIPTED_FINGER = 1 << 20;

// The frame policy the game asks for.
struct FramePolicy {
    int targetFrameRate = -1;  // -1: platform default
    int vSyncCount = 1;
    bool neverSleep = false;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Pumps the platform's events for one frame; false when the user asked to quit.
    virtual bool PollEvents() = 0;
    // Seconds the frame took (fixed headless, measured in the window).
    virtual double FrameDeltaSeconds() = 0;
    // Seconds since the platform started, real time.
    virtual double RealtimeSinceStartup() = 0;

    virtual Vector2Int ScreenSize() const = 0;
    virtual ScreenRect SafeArea() const = 0;
    virtual RefreshRate DisplayRefreshRate() const = 0;

    // The fingers down this frame, with their phases; ended fingers appear once with Ended.
    virtual const std::vector<Finger>& Fingers() const = 0;
    // Fingers from code beside the device's own, applied by the next PollEvents as real ones
    // are. Pixel positions, origin bottom-left, y up.
    virtual void PressFinger(int id, Vector2 position) = 0;
    virtual void MoveFinger(int id, Vector2 position) = 0;
    virtual void ReleaseFinger(int id) = 0;

    // Focus changes since the last call, oldest first (true: focus gained).
    virtual std::vector<bool> TakeFocusChanges() = 0;

    virtual void ApplyFramePolicy(const FramePolicy& policy) = 0;
    virtual FramePolicy CurrentFramePolicy() const = 0;

    virtual bool IsDevelopmentBuild() const = 0;

    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;

    // Draws the frame; a no-op headless.
    virtual void Present() {}
};

}  // namespace engine
