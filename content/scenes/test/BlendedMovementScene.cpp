/*
 * Sets up a test scene in which a capsule is steered by touch while its movement feeds an
 * animation blend. The stage and touch input come first, then the ground and the mover, and
 * finally the components that steer and animate it.
 */
#include "content/scenes/test/TestSceneParts.h"
#include "content/scenes/test/TestScenes.h"
#include "engine/anim/Animator.h"
#include "game/debug/testscenes/SimpleController.h"
#include "game/framework/view/BlendedMovementAnimator.h"

namespace content {

using namespace engine;
using namespace test_scenes;

namespace {
const Color GROUND{0.30f, 0.36f, 0.30f, 1.0f};
const Color BODY{0.25f, 0.55f, 0.90f, 1.0f};
const Color NOSE{1.0f, 0.80f, 0.30f, 1.0f};
}  // namespace

void BuildBlendedMovementScene(Scene&) {
    GameObject& canvas =
        BuildStage({.title = "Blended movement", .hint = "Drag anywhere to steer the mover"});
    BuildTouchInput(canvas);

    // The ground covers the mover's range, x in [-4, 4] and z in [-2, 4], with a margin.
    MakeGround(GROUND, 1.0f, {9, 7});
    GameObject& mover = MakeShape(
        {.name = "Mover", .position = {0, 1, 0}, .primitive = PrimitiveType::Capsule, .color = BODY});
    // A capsule looks the same from every side around its upright axis, so this child, offset
    // along z, makes the facing visible.
    MakeShape({.name = "Nose",
               .parent = &mover.transform(),
               .position = {0, 0.4f, 0.5f},
               .scale = {0.3f, 0.3f, 0.4f},
               .color = NOSE});

    mover.AddComponent<Animator>();
    auto& blend = mover.AddComponent<game::BlendedMovementAnimator>();
    // Equal to the controller's movementSpeed below, so the mover's full speed matches the blend's
    // upper limit. Change the two together.
    blend.maxSpeed = 3.0f;
    blend.discardVerticalMovement = true;
    auto& controller = mover.AddComponent<game::KaltoDebugUtils::SimpleController>();
    controller.movementSpeed = 3.0f;
    controller.rotationSpeed = 6.0f;
}

}  // namespace content
