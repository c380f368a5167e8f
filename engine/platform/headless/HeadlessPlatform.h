#pragma once
// A platform without a window, driven entirely from code: fixed frame time, a screen of a set
// size, and fingers that tests press, move and release. Deterministic unless told to use the
// wall clock.

#include <chrono>
#include <vector>

#include "engine/platform/FingerTracker.h"
#include "engine/platform/Platform.h"

namespace engine {

class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform();

    // --- Platform ---
    bool PollEvents() override;
    double FrameDeltaSeconds() override { return frameSeconds_; }
    double RealtimeSinceStartup() override;
    Vector2Int ScreenSize() const override { return screenSize_; }
    ScreenRect SafeArea() const override;
    RefreshRate DisplayRefreshRate() const override { return refreshRate_; }
    const std::vector<Finger>& Fingers() const override { return fingers_.Fingers(); }
    std::vector<bool> TakeFocusChanges() override;
    void ApplyFramePolicy(const FramePolicy& policy) override { framePolicy_ = policy; }
    FramePolicy CurrentFramePolicy() const override { return framePolicy_; }
    bool IsDevelopmentBuild() const override { return developmentBuild_; }
    std::string ClipboardText() const override { return clipboard_; }
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }

    // --- Set-up ---
    void SetFrameDeltaSeconds(double seconds);  // ignored unless positive and finite
    void SetScreenSize(Vector2Int size);
    // Follows the whole screen until set; ClearSafeArea goes back to that.
    void SetSafeArea(const ScreenRect& area);
    void ClearSafeArea();
    void SetRefreshRate(RefreshRate rate) { refreshRate_ = rate; }
    void SetDevelopmentBuild(bool development) { developmentBuild_ = development; }
    // Real elapsed time for RealtimeSinceStartup instead of one frame time per PollEvents.
    void SetUseWallClock(bool useWallClock) { useWallClock_ = useWallClock; }

    // --- Input, applied by the next PollEvents in the order queued ---
    // Pixel positions, origin bottom-left, y up. A finger shows Began on the frame of its press
    // and Ended on the frame of its release, then is gone; an action on a finger that already
    // began or ended this frame waits for the next frame.
    void PressFinger(int id, Vector2 position) override;
    void MoveFinger(int id, Vector2 position) override;
    void ReleaseFinger(int id) override;
    // Every finger down ends as Canceled (the system took the touch away).
    void CancelAllFingers() { fingers_.CancelAll(); }
    void QueueFocusChange(bool focused);

    // The next PollEvents returns false.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    int PolledFrames() const { return polledFrames_; }

private:
    double frameSeconds_ = 1.0 / 60.0;
    double simulatedRealtime_ = 0.0;
    bool useWallClock_ = false;
    std::chrono::steady_clock::time_point startTime_;
    Vector2Int screenSize_{1080, 1920};
    bool hasSafeArea_ = false;
    ScreenRect safeArea_;
    RefreshRate refreshRate_;
    FramePolicy framePolicy_;
    bool developmentBuild_;
    std::string clipboard_;
    bool quitRequested_ = false;
    int polledFrames_ = 0;

    FingerTracker fingers_;
    std::vector<bool> queuedFocusChanges_;
    std::vector<bool> focusChanges_;
};

}  // namespace engine
