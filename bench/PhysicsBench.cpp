// Cost of one fixed physics step in a busy battle: bullets in flight under gravity passing
// through trigger areas (cover, blast zones), each bullet relaunched once it falls below the
// ground so the count stays the same.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace {

using namespace engine;

constexpr int BULLET_COUNT = 300;
constexpr int TRIGGER_AREA_COUNT = 12;
constexpr float FIXED_STEP_SECONDS = 0.02f;
constexpr float BULLET_RADIUS = 0.05f;
constexpr float MUZZLE_HEIGHT = 1.0f;
constexpr float FIELD_HALF_WIDTH = 6.0f;
// Enough steps for the bullets' flights to fall out of step with one another.
constexpr int WARM_UP_STEPS = 300;
constexpr uint32_t RANDOM_SEED = 20240601u;

class Bullet : public Component {
public:
    // Runs once per fixed step. A fallen bullet is put back into flight on the same object, so the
    // timed loop creates and destroys no bullets.
    void FixedUpdate() override {
        Rigidbody* body = GetComponent<Rigidbody>();
        if (body && body->position().y < 0.0f) Launch(*body);
    }

    // From a muzzle somewhere along the near edge, forward into the field at a varied angle.
    static void Launch(Rigidbody& body) {
        // The braces evaluate their values left to right, so the random draws come in a fixed
        // order and the seed decides which bullet gets which flight.
        body.SetPosition({Random::Range(-FIELD_HALF_WIDTH, FIELD_HALF_WIDTH), MUZZLE_HEIGHT, 0.0f});
        body.velocity = {Random::Range(-3.0f, 3.0f), Random::Range(2.0f, 9.0f), Random::Range(6.0f, 16.0f)};
        ++launches;
    }

    // Shared by all bullets and never reset. It also counts the first launch from BuildBullets, so
    // a reader must take a difference between two moments.
    static inline long long launches = 0;
};

class TriggerArea : public Component {
public:
    void OnTriggerEnter(Collider&) override { ++entries; }

    static inline long long entries = 0;
};

void BuildTriggerAreas() {
    for (int i = 0; i < TRIGGER_AREA_COUNT; ++i) {
        GameObject& area = GameObject::Create("Trigger area " + std::to_string(i));
        // Three rows of four areas: i % 4 gives x = -6, -2, 2 and 6, and i / 4 gives z = 5, 11 and
        // 17. Area 6, for example, stands at x = 2, z = 11.
        const float x = -FIELD_HALF_WIDTH + 2.0f * FIELD_HALF_WIDTH * float(i % 4) / 3.0f;
        const float z = 5.0f + 6.0f * float(i / 4);
        area.transform().SetPosition({x, 1.5f, z});
        area.transform().SetLocalScale({2.5f, 3.0f, 1.5f});
        area.AddComponent<BoxCollider>().isTrigger = true;
        area.AddComponent<TriggerArea>();
    }
}

void BuildBullets() {
    for (int i = 0; i < BULLET_COUNT; ++i) {
        GameObject& bullet = GameObject::Create("Bullet");
        bullet.AddComponent<SphereCollider>().radius = BULLET_RADIUS;
        Rigidbody& body = bullet.AddComponent<Rigidbody>();
        body.useGravity = true;
        bullet.AddComponent<Bullet>();
        // Launched here as well, so that bullets start with a position and a velocity instead of
        // waiting to fall below the ground.
        Bullet::Launch(body);
    }
}

void PhysicsStepWithBulletsAndTriggers(benchmark::State& state) {
    HeadlessPlatform platform;
    // A frame lasts as long as a fixed step, so that one world.Step() stands for one physics step;
    // with other values an iteration could hold none or several.
    platform.SetFrameDeltaSeconds(FIXED_STEP_SECONDS);
    World world(platform);
    Time::SetFixedDeltaTime(FIXED_STEP_SECONDS);
    // Must come before BuildBullets, which already draws random launches.
    Random::InitState(RANDOM_SEED);
    {
        ConstructionScope scope;
        BuildTriggerAreas();
        BuildBullets();
    }
    for (int i = 0; i < WARM_UP_STEPS; ++i) world.Step();

    // The library may call this function several times with growing iteration counts, and the
    // warm-up adds launches and entries too, so only the growth from here on is reported.
    const long long launchesBefore = Bullet::launches;
    const long long entriesBefore = TriggerArea::entries;
    for (auto _ : state) world.Step();

    // Without a single trigger entry the figure would cover only free flight, so the run is
    // reported as an error.
    if (TriggerArea::entries == entriesBefore) state.SkipWithError("no bullet entered a trigger area");
    const double steps = double(state.iterations());
    state.counters["relaunches_per_step"] = double(Bullet::launches - launchesBefore) / steps;
    state.counters["trigger_entries_per_step"] = double(TriggerArea::entries - entriesBefore) / steps;
    // A snapshot after the last step, not an average over the run.
    state.counters["contacts"] = double(world.GetSystem<PhysicsSystem>().ContactCount());
    state.SetItemsProcessed(state.iterations() * BULLET_COUNT);
}

}  // namespace

BENCHMARK(PhysicsStepWithBulletsAndTriggers);
