/*
 * Simulates a device whose time, fingers and focus advance only when PollEvents is called, apart
 * from the optional wall clock. Setters and input calls prepare state, and the next poll makes
 * queued input visible. Callers then read the fingers and take the focus changes.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include <algorithm>
#include <cmath>

namespace engine {

HeadlessPlatform::HeadlessPlatform()
    : startTime_(std::chrono::steady_clock::now()), developmentBuild_(VOLLEY_DEVELOPMENT_BUILD != 0) {}

bool HeadlessPlatform::PollEvents() {
    ++polledFrames_;
    simulatedRealtime_ += frameSeconds_;
    fingers_.AdvanceFrame();
    // Appended, not replaced, so changes nobody took yet survive further polls.
    focusChanges_.insert(focusChanges_.end(), queuedFocusChanges_.begin(), queuedFocusChanges_.end());
    queuedFocusChanges_.clear();
    // The frame is still processed on a quit, and later polls return false too.
    return !quitRequested_;
}

double HeadlessPlatform::RealtimeSinceStartup() {
    if (!useWallClock_) return simulatedRealtime_;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - startTime_).count();
}

ScreenRect HeadlessPlatform::SafeArea() const {
    if (hasSafeArea_) return safeArea_;
    // Computed on each call, so it follows later screen size changes.
    return {0.0f, 0.0f, float(screenSize_.x), float(screenSize_.y)};
}

std::vector<bool> HeadlessPlatform::TakeFocusChanges() {
    std::vector<bool> changes;
    // The swap empties the member, handing out each change once.
    changes.swap(focusChanges_);
    return changes;
}

void HeadlessPlatform::SetFrameDeltaSeconds(double seconds) {
    // Rejected values keep the previous frame time, so simulated time cannot stall or run
    // backwards.
    if (std::isfinite(seconds) && seconds > 0.0) frameSeconds_ = seconds;
}

void HeadlessPlatform::SetScreenSize(Vector2Int size) {
    screenSize_ = size;
}

void HeadlessPlatform::SetSafeArea(const ScreenRect& area) {
    safeArea_ = area;
    hasSafeArea_ = true;
}

void HeadlessPlatform::ClearSafeArea() {
    hasSafeArea_ = false;
}

void HeadlessPlatform::PressFinger(int id, Vector2 position) {
    fingers_.Press(id, position);
}

void HeadlessPlatform::MoveFinger(int id, Vector2 position) {
    fingers_.Move(id, position);
}

void HeadlessPlatform::ReleaseFinger(int id) {
    fingers_.Release(id);
}

void HeadlessPlatform::QueueFocusChange(bool focused) {
    queuedFocusChanges_.push_back(focused);
}

}  // namespace engine
