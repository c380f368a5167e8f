/*
 * Makes bullet prefabs from a table of looks. BulletTemplate finds the row by name and returns a
 * prefab whose builder, BuildBullet, adds the body, trigger, sprite and two particle bursts, then
 * gives the sprite and bursts to a BulletController. BulletTemplateNames lists the names from the
 * same table, so one new row serves both functions.
 */
#include "content/prefabs/BulletTemplates.h"

#include <array>

#include "content/scenes/ObjectBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/bullets/BulletController.h"

namespace content::prefabs {

using namespace engine;

namespace {

// How one kind of bullet looks: its size in world units, its colour and its burst.
struct Look {
    const char* templateName;
    const char* sprite;
    float size;
    Color color;
    float burstSize;
    int burstCount;
};

const std::array<Look, 6> LOOKS{{
    {"RifleBulletTemplate", "circle", 0.5f, {1.0f, 0.86f, 0.35f, 1.0f}, 0.35f, 8},
    {"SniperBulletTemplate", "circle", 0.45f, {0.75f, 0.95f, 1.0f, 1.0f}, 0.3f, 8},
    {"GrenadeBulletTemplate", "circle", 0.75f, {0.45f, 0.62f, 0.3f, 1.0f}, 0.6f, 16},
    {"GunnerBulletTemplate", "circle", 0.45f, {1.0f, 0.6f, 0.25f, 1.0f}, 0.3f, 8},
    {"JeepBulletTemplate", "circle", 0.6f, {1.0f, 0.75f, 0.3f, 1.0f}, 0.5f, 12},
    {"TankShellTemplate", "circle", 0.9f, {0.35f, 0.35f, 0.38f, 1.0f}, 0.8f, 20},
}};

const Color DUST{0.6f, 0.55f, 0.48f, 0.85f};
const Color SPARK{1.0f, 0.9f, 0.55f, 1.0f};
// A rifle bullet of size 0.5 gets a radius of 0.2, a little inside the sprite's half-size of 0.25.
constexpr float COLLIDER_SHARE = 0.4f;  // of the visual's size

ParticleSystem& MakeBurst(Transform& parent, const std::string& name, const Color& color, float size,
                          int count) {
    GameObject& object = objects::MakeObject({.name = name, .parent = &parent});
    ParticleSystem& burst = object.AddComponent<ParticleSystem>();
    // The burst stays idle until something plays it, then emits once: the rate is zero and the
    // single burst at time 0 releases all particles. World space keeps them where they were
    // emitted while the bullet moves on.
    burst.main.loop = false;
    burst.main.playOnAwake = false;
    burst.main.duration = 0.1f;
    burst.main.startLifetime = 0.5f;
    burst.main.startSpeed = 3.0f;
    burst.main.startSize = size;
    burst.main.startColor = color;
    burst.main.gravityModifier = 0.3f;
    burst.main.simulationSpace = ParticleSystemSimulationSpace::World;
    burst.emission.rateOverTime = 0.0f;
    burst.emission.bursts = {ParticleBurst{.time = 0.0f, .count = count}};
    burst.shape.shapeType = ParticleSystemShapeType::Sphere;
    burst.shape.radius = size * 0.5f;
    burst.sprite = "circle";
    return burst;
}

void BuildBullet(GameObject& root, const Look& look) {
    Rigidbody& body = root.AddComponent<Rigidbody>();
    body.useGravity = true;
    SphereCollider& collider = root.AddComponent<SphereCollider>();
    // A trigger reports contacts without the physics pushing either body.
    collider.isTrigger = true;
    collider.radius = look.size * COLLIDER_SHARE;
    SpriteRenderer& visual = objects::MakeSprite({.name = "Visual",
                                                  .parent = &root.transform(),
                                                  .sprite = look.sprite,
                                                  .size = {look.size, look.size},
                                                  .color = look.color,
                                                  .faceCamera = true,
                                                  .sortingOrder = 5});
    // Sparks are a fifth of the dust's size with the same count: a grenade gives 16 sparks of 0.12
    // and 16 dust puffs of 0.6.
    ParticleSystem& hit =
        MakeBurst(root.transform(), "HitEffect", SPARK, look.burstSize * 0.2f, look.burstCount);
    ParticleSystem& dust = MakeBurst(root.transform(), "Dust", DUST, look.burstSize, look.burstCount);

    game::BulletController& bullet = root.AddComponent<game::BulletController>();
    bullet.visual = &visual.gameObject();
    bullet.hitEffect = &hit;
    bullet.specialParticles = {&dust};
}

}  // namespace

Prefab BulletTemplate(const std::string& templateName) {
    for (const Look& look : LOOKS) {
        if (templateName == look.templateName) {
            // The row can be captured by reference because LOOKS lives until the program ends.
            return Prefab(look.templateName, [&look](GameObject& root) { BuildBullet(root, look); });
        }
    }
    // An unknown name yields an empty Prefab; the match is exact, including case.
    return {};
}

std::vector<std::string> BulletTemplateNames() {
    std::vector<std::string> names;
    for (const Look& look : LOOKS) names.emplace_back(look.templateName);
    return names;
}

}  // namespace content::prefabs
