/*
 * Passes a haptic request through two filters, the stored on/off switch and a record of the last
 * frame per strength, before it reaches the device. The record is static and thus shared by all
 * callers.
 */
#include "game/framework/audio/HapticManager.h"

#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/services/Haptics.h"

namespace game {

namespace {

engine::HapticStrength StrengthOf(HapticManager::Haptic type) {
    switch (type) {
        case HapticManager::Haptic::Low:
            return engine::HapticStrength::Light;
        case HapticManager::Haptic::Medium:
            return engine::HapticStrength::Medium;
        case HapticManager::Haptic::High:
            return engine::HapticStrength::Heavy;
        case HapticManager::Haptic::None:
            break;
    }
    return engine::HapticStrength::None;
}

}  // namespace

void HapticManager::Trigger(Haptic type) {
    if (!triggerFrameDict) {
        triggerFrameDict.emplace();
        for (Haptic each : {Haptic::None, Haptic::Low, Haptic::Medium, Haptic::High})
            (*triggerFrameDict)[each] = 0;
    }
    // Checked before the record is written, so a request made while haptics are off does not use
    // up that frame's impact.
    if (!GetHapticState()) return;

    const int frame = engine::Time::frameCount();
    // A reference into the map, so the assignment below updates the record. In frame 120 a Low and
    // a High both play, but a second Low does not.
    int& lastFrame = (*triggerFrameDict)[type];
    if (lastFrame == frame) return;
    lastFrame = frame;
    engine::Haptics::Play(StrengthOf(type));
}

bool HapticManager::GetHapticState() {
    // With nothing stored, the default of 1 means switched on.
    return engine::Prefs::GetInt(STATE_KEY, 1) == 1;
}

void HapticManager::SetHapticState(bool state) {
    engine::Prefs::SetInt(STATE_KEY, state ? 1 : 0);
}

void HapticManager::ResetForTests() {
    triggerFrameDict.reset();
}

}  // namespace game
