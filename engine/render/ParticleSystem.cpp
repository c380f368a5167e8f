/*
 * Steps particles through a small state machine held in four flags. Play sets up a run; each
 * AdvanceSimulation call then ages, removes and moves the live particles, lets AdvanceEmission add
 * new ones from the rate and the bursts, and last checks whether the run is over. Emission comes
 * after movement, so a particle born there keeps age zero and its birth position until the next
 * step. running_ outlives playing_ after a Stop, so the stop action can still follow once the last
 * particles have died.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"

namespace engine {

namespace {

const Vector3 GRAVITY{0.0f, -9.81f, 0.0f};
// A long frame (a hitch, a debugger pause) never emits more than one run's worth at once.
constexpr int MAX_LOOP_WRAPS_PER_STEP = 4;

}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren, bool activeOnly) const {
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    std::vector<ParticleSystem*> family = gameObject().GetComponentsInChildren<ParticleSystem>(!activeOnly);
    // With activeOnly the search may leave out this system if its own object is inactive; it is
    // put back so the system called is always included.
    if (std::find(family.begin(), family.end(), this) == family.end()) {
        family.insert(family.begin(), const_cast<ParticleSystem*>(this));
    }
    return family;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren, true)) system->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    for (ParticleSystem* system : Family(withChildren, false)) system->StopSelf(stopBehavior);
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren, false)) {
        if (system->playing_ || !system->particles_.empty()) system->paused_ = true;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren, false)) system->particles_.clear();
}

void ParticleSystem::PlaySelf() {
    // Resuming a paused run keeps its time, delay and burst counts. If the system was paused after
    // it had stopped, playing_ is false and a fresh run starts below, keeping the particles still
    // alive.
    if (paused_) {
        paused_ = false;
        if (playing_) return;
    }
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    running_ = true;
    time_ = 0.0f;
    delayLeft_ = std::max(main.startDelay, 0.0f);
    emissionAccumulator_ = 0.0f;
    burstCyclesFired_.assign(emission.bursts.size(), 0);
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior stopBehavior) {
    // running_ is left as it is, so the next AdvanceSimulation that finds no particles ends the
    // run and performs the stop action.
    playing_ = false;
    emitting_ = false;
    paused_ = false;
    if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

float ParticleSystem::NextRandom() {
    if (!randomSeeded_) {
        random_.seed(useAutoRandomSeed ? uint32_t(GetInstanceID() * 2654435761u) : randomSeed);
        randomSeeded_ = true;
    }
    // The top 24 bits fit a float exactly, and the largest result is 16777215/16777216, so 1 is
    // never returned.
    return float(random_() >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::EmitOne() {
    // At the limit a particle is dropped, not queued, and no random number is drawn.
    if (int(particles_.size()) >= std::max(main.maxParticles, 0)) return;
    Vector3 position{0.0f, 0.0f, 0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
    if (shape.enabled) {
        // Box draws this number without using it; skipping it there would shift the sequence that
        // a fixed seed gives.
        const float turn = NextRandom() * 2.0f * Mathf::PI;
        switch (shape.shapeType) {
            case ParticleSystemShapeType::Sphere:
            case ParticleSystemShapeType::Hemisphere: {
                // An even z with a matching ring radius spreads directions evenly over the sphere;
                // an even polar angle would crowd the poles.
                const float z = NextRandom() * 2.0f - 1.0f;
                const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
                direction = {ring * std::cos(turn), ring * std::sin(turn), z};
                if (shape.shapeType == ParticleSystemShapeType::Hemisphere)
                    direction.z = std::fabs(direction.z);
                // The cube root evens out density by volume: a draw of 0.125 gives half the
                // radius, which encloses an eighth of the ball.
                position = direction * (shape.radius * std::cbrt(NextRandom()));
                break;
            }
            case ParticleSystemShapeType::Cone: {
                // The square root evens out density over the disk. onDisk also sets the tilt, so a
                // particle at the centre goes straight along +z and one at the rim leans by the
                // full angle.
                const float spread = std::sqrt(NextRandom());
                const Vector2 onDisk{std::cos(turn) * spread, std::sin(turn) * spread};
                position = Vector3(onDisk * shape.radius, 0.0f);
                const float tilt = std::tan(Mathf::Clamp(shape.angle, 0.0f, 89.0f) * Mathf::DEG2RAD);
                direction = Normalized(Vector3(onDisk * tilt, 1.0f));
                break;
            }
            case ParticleSystemShapeType::Box:
                position =
                    Vector3{NextRandom() - 0.5f, NextRandom() - 0.5f, NextRandom() - 0.5f} * shape.scale;
                break;
        }
    }
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        position = transform().TransformPoint(position);
        direction = transform().TransformDirection(direction);
    }
    Particle particle;
    particle.position = position;
    particle.velocity = direction * main.startSpeed;
    particle.startLifetime = main.startLifetime;
    particle.size = main.startSize;
    particle.color = main.startColor;
    particles_.push_back(particle);
}

void ParticleSystem::EmitBurstsUpTo(float runTime) {
    if (burstCyclesFired_.size() != emission.bursts.size())
        burstCyclesFired_.resize(emission.bursts.size(), 0);
    for (size_t i = 0; i < emission.bursts.size(); ++i) {
        const ParticleBurst& burst = emission.bursts[i];
        const int cycles = std::max(burst.cycleCount, 1);
        while (burstCyclesFired_[i] < cycles) {
            // With time 1, three cycles and interval 0.5 the due times are 1, 1.5 and 2, so a step
            // ending at 1.6 has fired the first two.
            const float due = burst.time + float(burstCyclesFired_[i]) * std::max(burst.repeatInterval, 0.0f);
            if (due > runTime || due > main.duration) break;
            burstCyclesFired_[i]++;
            Emit(burst.count);
        }
    }
}

void ParticleSystem::AdvanceEmission(float deltaTime) {
    // The delay uses up step time first: 0.05 left and a step of 0.2 leave 0.15 for emission. Only
    // PlaySelf sets it, so loops do not repeat it.
    if (delayLeft_ > 0.0f) {
        const float used = std::min(delayLeft_, deltaTime);
        delayLeft_ -= used;
        deltaTime -= used;
        if (delayLeft_ > 0.0f) return;
    }
    const float duration = std::max(main.duration, 0.0001f);
    float remaining = deltaTime;
    // Each pass covers the part of the step that falls inside one run. With duration 5, time 4.9
    // and a step of 0.3, 0.1 finishes this run and 0.2 goes into the next.
    for (int wraps = 0;; ++wraps) {
        const float left = duration - time_;
        const bool reachesEnd = remaining >= left;
        const float step = reachesEnd ? left : remaining;
        time_ = reachesEnd ? duration : time_ + step;
        remaining -= step;
        if (emission.enabled) {
            EmitBurstsUpTo(time_);
            emissionAccumulator_ += std::max(emission.rateOverTime, 0.0f) * step;
            // The fraction carries over: rate 10 and steps of 0.016 add 0.16 each, so the seventh
            // reaches 1.12, emits one and keeps 0.12.
            const int due = int(emissionAccumulator_);
            emissionAccumulator_ -= float(due);
            Emit(due);
        }
        if (!reachesEnd) return;
        if (!main.loop) {
            time_ = duration;
            emitting_ = false;
            return;
        }
        time_ = 0.0f;
        burstCyclesFired_.assign(emission.bursts.size(), 0);
        // Time left after the fifth pass is dropped. Bursts due at time zero fire here because no
        // further pass will reach them in this step.
        if (remaining <= 0.0f || wraps >= MAX_LOOP_WRAPS_PER_STEP) {
            if (emission.enabled) EmitBurstsUpTo(0.0f);
            return;
        }
    }
}

void ParticleSystem::AdvanceSimulation(float deltaTime) {
    if (paused_) return;
    deltaTime *= main.simulationSpeed;
    // The negated test turns NaN into zero as well as negative steps.
    if (!(deltaTime >= 0.0f)) deltaTime = 0.0f;

    for (Particle& particle : particles_) particle.age += deltaTime;
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.age >= particle.startLifetime; });
    if (!particles_.empty()) {
        Vector3 gravity = GRAVITY * main.gravityModifier;
        if (main.simulationSpace == ParticleSystemSimulationSpace::Local) {
            // Local particles keep their velocity in the object's space, so gravity is converted
            // to it and still pulls down in the world.
            gravity = transform().InverseTransformDirection(gravity);
        }
        for (Particle& particle : particles_) {
            particle.velocity += gravity * deltaTime;
            particle.position += particle.velocity * deltaTime;
        }
    }

    if (emitting_) AdvanceEmission(deltaTime);

    if (running_ && !emitting_ && particles_.empty()) {
        // The flags are cleared before the action, so a handler that calls Play starts a new run
        // that nothing here overwrites.
        playing_ = false;
        running_ = false;
        RunStopAction();
    }
}

void ParticleSystem::RunStopAction() {
    switch (main.stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            gameObject().SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Object::Destroy(gameObject());
            break;
        case ParticleSystemStopAction::Callback: {
            // A handler may add or destroy components; call those present now that still live.
            std::vector<Ref<Component>> receivers;
            for (const auto& component : gameObject().Components()) {
                if (component->IsBehaviour() && component->HasAwoken())
                    receivers.emplace_back(component.get());
            }
            for (const Ref<Component>& receiver : receivers) {
                if (receiver) receiver->OnParticleSystemStopped();
            }
            break;
        }
    }
}

Vector3 ParticleSystem::ParticleWorldPosition(const Particle& particle) const {
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) return particle.position;
    return transform().TransformPoint(particle.position);
}

Bounds ParticleSystem::bounds() const {
    Bounds result{transform().position(), VECTOR3_ZERO};
    for (const Particle& particle : particles_) result.Encapsulate(ParticleWorldPosition(particle));
    return result;
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    playing_ = false;
    emitting_ = false;
    paused_ = false;
    running_ = false;
    particles_.clear();
}

}  // namespace engine
