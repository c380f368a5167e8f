/*
 * Builds the unit visuals from a table: a template name is looked up among the kinds, and the
 * matching row is bound into a prefab whose fill step runs BuildVisual on the new root.
 * BuildVisual creates the sprite, torso point and muzzle under a mesh object and the dust beside
 * that mesh, then hands them to the visual controller. The animator and the material overrider sit
 * on the sprite's object, the controller on the root.
 */
#include "content/prefabs/CharacterVisuals.h"

#include <array>

#include "content/scenes/ObjectBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/characters/CharacterSpriteMaterialOverrider.h"
#include "game/battle/characters/CharacterVisualController.h"

namespace content::prefabs {

using namespace engine;

namespace {

// How one kind of body is drawn; the muzzle is ahead of the body, toward the player's side.
struct Body {
    float size;
    float torsoHeight;
    // Measured forward from the body; BuildVisual negates x because the template faces -x, so
    // FOOT's 0.8 puts the muzzle at x = -0.8.
    Vector2 muzzle;
    float dustSize;
};

constexpr Body FOOT{2.0f, 1.0f, {0.8f, 1.05f}, 0.45f};
constexpr Body VEHICLE{3.0f, 1.3f, {1.35f, 1.7f}, 0.8f};

struct Kind {
    const char* templateName;
    const char* sprite;
    // Refers to one of the two bodies above, which last as long as the program, so kinds of the
    // same build share one set of measures.
    const Body& body;
};

const std::array<Kind, 12> KINDS{{
    {"CopRookieVisual", "unit_cop_rookie", FOOT},
    {"ProRookieVisual", "unit_pro_rookie", FOOT},
    {"CopSniperVisual", "unit_cop_sniper", FOOT},
    {"ProSniperVisual", "unit_pro_sniper", FOOT},
    {"CopGrenadierVisual", "unit_cop_grenadier", FOOT},
    {"ProGrenadierVisual", "unit_pro_grenadier", FOOT},
    {"CopGunnerVisual", "unit_cop_gunner", FOOT},
    {"ProGunnerVisual", "unit_pro_gunner", FOOT},
    {"CopJeepVisual", "unit_cop_jeep", VEHICLE},
    {"ProJeepVisual", "unit_pro_jeep", VEHICLE},
    {"CopTankVisual", "unit_cop_tank", VEHICLE},
    {"ProTankVisual", "unit_pro_tank", VEHICLE},
}};

const Color DUST{0.55f, 0.52f, 0.48f, 0.8f};
constexpr float SHOOT_POSE_SECONDS = 0.4f;
constexpr float HIT_POSE_SECONDS = 0.3f;

// Each trigger leads to the state of the same name. Shoot and Damage fall back to Idle by
// themselves after 0.4 and 0.3 seconds, while Drag and Die have no timed way out and hold until
// another trigger comes.
void AddUnitAnimator(GameObject& object) {
    Animator& animator = object.AddComponent<Animator>();
    animator.entryState = "Idle";
    for (const char* trigger : {"Idle", "Drag", "Shoot", "Damage", "Die"}) {
        animator.AddTransition("", trigger, trigger);
    }
    animator.AddTimedTransition("Shoot", SHOOT_POSE_SECONDS, "Idle");
    animator.AddTimedTransition("Damage", HIT_POSE_SECONDS, "Idle");
}

ParticleSystem& MakeDeathDust(Transform& parent, const Body& body) {
    GameObject& object =
        objects::MakeObject({.name = "DeathDust", .parent = &parent, .position = {0, 0.4f, 0}});
    ParticleSystem& dust = object.AddComponent<ParticleSystem>();
    dust.main.loop = false;
    dust.main.playOnAwake = false;
    dust.main.duration = 0.2f;
    dust.main.startLifetime = 0.7f;
    dust.main.startSpeed = 2.5f;
    dust.main.startSize = body.dustSize;
    dust.main.startColor = DUST;
    // In world space the dust already thrown stays where it burst, even if the unit's object moves
    // on.
    dust.main.simulationSpace = ParticleSystemSimulationSpace::World;
    // With no steady rate, the single burst of 14 at time zero is all that one play gives.
    dust.emission.rateOverTime = 0.0f;
    dust.emission.bursts = {ParticleBurst{.time = 0.0f, .count = 14}};
    dust.shape.shapeType = ParticleSystemShapeType::Hemisphere;
    // The dust spreads with the body: a radius of 0.5 for FOOT and 0.75 for VEHICLE.
    dust.shape.radius = body.size * 0.25f;
    dust.sprite = "circle";
    return dust;
}

void BuildVisual(GameObject& root, const Kind& kind) {
    const Body& body = kind.body;
    Transform& mesh = objects::MakeObject({.name = "Mesh", .parent = &root.transform()}).transform();
    // The sprites face right; the template faces the player's side, which lies toward -x.
    SpriteRenderer& sprite = objects::MakeSprite({.name = "Body",
                                                  .parent = &mesh,
                                                  .position = {0, body.size * 0.5f, 0},
                                                  .sprite = kind.sprite,
                                                  .size = {body.size, body.size},
                                                  .faceCamera = true,
                                                  .flipX = true});
    Transform& torso =
        objects::MakeObject({.name = "Torso", .parent = &mesh, .position = {0, body.torsoHeight, 0}})
            .transform();
    Transform& muzzle =
        objects::MakeObject(
            {.name = "Muzzle", .parent = &mesh, .position = {-body.muzzle.x, body.muzzle.y, 0}})
            .transform();
    ParticleSystem& dust = MakeDeathDust(root.transform(), body);

    AddUnitAnimator(sprite.gameObject());
    sprite.gameObject().AddComponent<game::CharacterSpriteMaterialOverrider>();
    game::CharacterVisualController& visual = root.AddComponent<game::CharacterVisualController>();
    visual.Mesh = &mesh;
    visual.torsoTarget = &torso;
    visual.bulletSpawnPos = &muzzle;
    visual.deathParticle = &dust;
}

}  // namespace

Prefab CharacterVisualTemplate(const std::string& templateName) {
    for (const Kind& kind : KINDS) {
        if (templateName == kind.templateName) {
            // The lambda keeps a reference to the table row, not to a local, so the prefab can be
            // filled long after this function has returned.
            return Prefab(kind.templateName, [&kind](GameObject& root) { BuildVisual(root, kind); });
        }
    }
    return {};
}

std::vector<std::string> CharacterVisualTemplateNames() {
    std::vector<std::string> names;
    for (const Kind& kind : KINDS) names.emplace_back(kind.templateName);
    return names;
}

}  // namespace content::prefabs
