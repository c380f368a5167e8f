#pragma once
// The per-world list of enabled virtual cameras (with their activation order) and the running
// camera impulses.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Math.h"

namespace engine {

class VirtualCamera;

class VirtualCameraSystem final : public WorldSystem {
public:
    struct Impulse {
        Vector3 velocity;
        float duration;
        float frequency;
        double startTime;          // scaled clock
        double startUnscaledTime;  // unscaled clock
    };

    void EndOfFrame() override;

    void Register(VirtualCamera& camera);
    void Unregister(VirtualCamera& camera);
    void MoveToTop(VirtualCamera& camera);

    // Highest Priority among enabled cameras on active objects; ties go to the latest activated.
    VirtualCamera* LiveCamera() const;
    // Enabled cameras on active objects, in activation order.
    std::vector<VirtualCamera*> Cameras() const;

    void AddImpulse(const Vector3& velocity, float duration, float frequency);
    // The summed shake offset now, on the scaled or the unscaled clock.
    Vector3 ImpulseOffset(bool unscaledTime) const;
    bool HasImpulses() const { return !impulses_.empty(); }

private:
    struct Entry {
        Ref<VirtualCamera> camera;
        uint64_t activation;
    };
    std::vector<Entry> cameras_;
    std::vector<Impulse> impulses_;
    uint64_t nextActivation_ = 1;
};

}  // namespace engine
