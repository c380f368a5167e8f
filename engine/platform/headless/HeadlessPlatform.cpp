#include "engine/platform/headless/HeadlessPlatform.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace engine {

HeadlessPlatform::HeadlessPlatform()
    : startTime_(std::chrono::steady_clock::now()), developmentBuild_(VOLLEY_DEVELOPMENT_BUILD != 0) {}

bool HeadlessPlatform::PollEvents() {
    ++polledFrames_;
    simulatedRealtime_ += frameSeconds_;
    ApplyFingerActions();
    focusChanges_.insert(focusChanges_.end(), queuedFocusChanges_.begin(), queuedFocusChanges_.end());
    queuedFocusChanges_.clear();
    return !quitRequested_;
}

double HeadlessPlatform::RealtimeSinceStartup() {
    if (!useWallClock_) return simulatedRealtime_;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - startTime_).count();
}

ScreenRect HeadlessPlatform::SafeArea() const {
    if (hasSafeArea_) return safeArea_;
    return {0.0f, 0.0f, float(screenSize_.x), float(screenSize_.y)};
}

std::vector<bool> HeadlessPlatform::TakeFocusChanges() {
    std::vector<bool> changes;
    changes.swap(focusChanges_);
    return changes;
}

void HeadlessPlatform::SetFrameDeltaSeconds(double seconds) {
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
    queuedActions_.push_back({ActionKind::Press, id, position});
}

void HeadlessPlatform::MoveFinger(int id, Vector2 position) {
    queuedActions_.push_back({ActionKind::Move, id, position});
}

void HeadlessPlatform::ReleaseFinger(int id) {
    queuedActions_.push_back({ActionKind::Release, id, {}});
}

void HeadlessPlatform::QueueFocusChange(bool focused) {
    queuedFocusChanges_.push_back(focused);
}

Finger* HeadlessPlatform::FindFinger(int id) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
    return it != fingers_.end() ? &*it : nullptr;
}

void HeadlessPlatform::ApplyFingerActions() {
    std::erase_if(fingers_, [](const Finger& f) { return f.phase == FingerPhase::Ended; });
    for (Finger& finger : fingers_) finger.phase = FingerPhase::Stationary;

    // A finger that began or ended this frame takes no further actions until the next frame, so
    // every phase is seen at least once.
    std::unordered_set<int> settled;
    std::vector<FingerAction> later;
    for (const FingerAction& action : queuedActions_) {
        if (settled.contains(action.id)) {
            later.push_back(action);
            continue;
        }
        Finger* finger = FindFinger(action.id);
        switch (action.kind) {
            case ActionKind::Press:
                if (finger == nullptr) {
                    fingers_.push_back({action.id, action.position, FingerPhase::Began});
                    settled.insert(action.id);
                } else if (finger->position != action.position) {
                    // Pressing a finger that is already down only moves it.
                    finger->position = action.position;
                    finger->phase = FingerPhase::Moved;
                }
                break;
            case ActionKind::Move:
                if (finger != nullptr && finger->position != action.position) {
                    finger->position = action.position;
                    finger->phase = FingerPhase::Moved;
                }
                break;
            case ActionKind::Release:
                if (finger != nullptr) {
                    finger->phase = FingerPhase::Ended;
                    settled.insert(action.id);
                }
                break;
        }
    }
    queuedActions_ = std::move(later);
}

}  // namespace engine
