#pragma once
// A particle emitter and its simulation, drawn as camera-facing quads of `sprite`. The
// RenderSystem advances every active system once per frame in the render phase, on scaled time
// unless main.useUnscaledTime. Each system draws from its own random sequence, so effects never
// disturb the game's global random generator.
//
// States: Play starts emitting; a non-looping system stops emitting after `duration` and stops
// playing once its last particle has died. Stop ends emission at once (and clears the particles
// when asked). When a run has ended (no emission, no particles) main.stopAction runs once:
// Callback calls OnParticleSystemStopped on every component of the object, Disable deactivates
// the object, Destroy destroys it. Deactivating the object clears the system without a stop
// action.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Sphere, Hemisphere, Cone, Box };

struct Particle {
    Vector3 position{0.0f, 0.0f, 0.0f};  // in the system's simulation space
    Vector3 velocity{0.0f, 0.0f, 0.0f};
    float age = 0.0f;
    float startLifetime = 1.0f;
    float size = 1.0f;
    Color color = Color::WHITE;

    float remainingLifetime() const { return startLifetime - age; }
    float normalizedAge() const { return startLifetime > 0.0f ? age / startLifetime : 1.0f; }
};

// `count` particles at `time` seconds into each run, repeated `cycleCount` times
// `repeatInterval` apart.
struct ParticleBurst {
    float time = 0.0f;
    int count = 30;
    int cycleCount = 1;
    float repeatInterval = 0.01f;
};

class ParticleSystem : public Renderer {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        bool playOnAwake = true;  // plays whenever the object becomes active
        float startDelay = 0.0f;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::WHITE;
        float gravityModifier = 0.0f;  // times the physics gravity
        int maxParticles = 1000;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second while emitting
        std::vector<ParticleBurst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1.0f;
        float angle = 25.0f;              // cone half-angle, degrees, about +z
        Vector3 scale{1.0f, 1.0f, 1.0f};  // box size
    };

    RendererKind kind() const override { return RendererKind::Particles; }

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    std::string sprite;             // texture of each particle; empty draws plain quads
    bool useAutoRandomSeed = true;  // seeded from the instance id, else from randomSeed
    uint32_t randomSeed = 0;

    // withChildren: the systems on child objects too (active ones for Play).
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles now, playing or not.
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return emitting_ && !paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    // Seconds into the current run (wraps when looping).
    float time() const { return time_; }
    int particleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    Vector3 ParticleWorldPosition(const Particle& particle) const;

    // One simulation step; the RenderSystem calls this each frame with the frame's delta.
    void AdvanceSimulation(float deltaTime);

    Bounds bounds() const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren, bool activeOnly) const;
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior stopBehavior);
    void AdvanceEmission(float deltaTime);
    void EmitBurstsUpTo(float runTime);
    void EmitOne();
    float NextRandom();  // [0, 1)
    void RunStopAction();

    std::vector<Particle> particles_;
    std::vector<int> burstCyclesFired_;
    std::mt19937 random_;
    bool randomSeeded_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    bool running_ = false;  // a run whose stop action has not happened yet
    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    float emissionAccumulator_ = 0.0f;
};

}  // namespace engine
