/*
 * Keeps the enabled cameras in a list ordered by activation number, and the running shakes in
 * another. A fresh number puts a camera last, and LiveCamera walks the list to choose the live
 * one. Shakes are not advanced step by step: ImpulseOffset computes each contribution from the
 * time since its start, so asking twice in a frame changes nothing. EndOfFrame drops what is over.
 */
#include "engine/camera/VirtualCameraSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

bool TakesPart(const VirtualCamera* camera) {
    return camera && camera->isActiveAndEnabled();
}

double AgeOf(const VirtualCameraSystem::Impulse& impulse, bool unscaledTime) {
    return unscaledTime ? Time::unscaledTimeAsDouble() - impulse.startUnscaledTime
                        : Time::timeAsDouble() - impulse.startTime;
}

}  // namespace

void VirtualCameraSystem::Register(VirtualCamera& camera) {
    // Taking out an old entry first keeps a camera in the list once. The new entry has the highest
    // number, so appending it keeps the order.
    Unregister(camera);
    cameras_.push_back(Entry{Ref<VirtualCamera>(camera), nextActivation_++});
}

void VirtualCameraSystem::Unregister(VirtualCamera& camera) {
    // Entries whose camera no longer exists go at the same time.
    std::erase_if(cameras_, [&](const Entry& e) { return e.camera.Get() == &camera || !e.camera; });
}

void VirtualCameraSystem::MoveToTop(VirtualCamera& camera) {
    for (Entry& entry : cameras_) {
        if (entry.camera.Get() == &camera) entry.activation = nextActivation_++;
    }
    // LiveCamera relies on this order to settle ties.
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Entry& a, const Entry& b) { return a.activation < b.activation; });
}

VirtualCamera* VirtualCameraSystem::LiveCamera() const {
    VirtualCamera* live = nullptr;
    for (const Entry& entry : cameras_) {  // activation ascending, so >= keeps the latest on ties
        VirtualCamera* camera = entry.camera.Get();
        // With priorities 10, 20, 20 in activation order, the third camera wins.
        if (TakesPart(camera) && (!live || camera->Priority >= live->Priority)) live = camera;
    }
    return live;
}

std::vector<VirtualCamera*> VirtualCameraSystem::Cameras() const {
    std::vector<VirtualCamera*> result;
    for (const Entry& entry : cameras_) {
        if (VirtualCamera* camera = entry.camera.Get(); TakesPart(camera)) result.push_back(camera);
    }
    return result;
}

void VirtualCameraSystem::AddImpulse(const Vector3& velocity, float duration, float frequency) {
    impulses_.push_back(
        Impulse{velocity, duration, frequency, Time::timeAsDouble(), Time::unscaledTimeAsDouble()});
}

Vector3 VirtualCameraSystem::ImpulseOffset(bool unscaledTime) const {
    Vector3 offset(0.0f);
    for (const Impulse& impulse : impulses_) {
        const double age = AgeOf(impulse, unscaledTime);
        // A shake can be over on one clock and still be listed because the other has not caught
        // up.
        if (age < 0.0 || age >= impulse.duration) continue;
        // Halfway through, fade is 0.5 and the shake has 0.5 * 0.5 = a quarter of its strength.
        // The sine starts at zero, so the picture does not jump when a shake begins.
        const float fade = 1.0f - float(age / impulse.duration);
        const float wave = std::sin(2.0f * Mathf::PI * impulse.frequency * float(age));
        offset += impulse.velocity * (wave * fade * fade);
    }
    return offset;
}

void VirtualCameraSystem::EndOfFrame() {
    std::erase_if(cameras_, [](const Entry& e) { return !e.camera; });
    // An impulse is over once it has run out on both clocks.
    std::erase_if(impulses_, [](const Impulse& impulse) {
        // While game time stands still a shake stays listed, even after real time has passed it,
        // because a brain on scaled time has yet to play it.
        return AgeOf(impulse, false) >= impulse.duration && AgeOf(impulse, true) >= impulse.duration;
    });
}

}  // namespace engine
