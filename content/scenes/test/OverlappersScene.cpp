/*
 * Sets up a test scene for sphere overlap queries. A grid of boxes and balls with colliders is
 * laid out on the ground, and a probe that can be dragged among them carries the overlap tester.
 * The tester receives a radius and the material for touched targets, while the targets start in an
 * idle colour so that a change stands out.
 */
#include <array>
#include <string>

#include "content/scenes/ObjectBuilder.h"
#include "content/scenes/test/TestSceneParts.h"
#include "content/scenes/test/TestScenes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/debug/testscenes/OverlapTester.h"
#include "game/debug/testscenes/SimpleController.h"

namespace content {

using namespace engine;
using namespace test_scenes;

namespace {

const Color GROUND{0.24f, 0.27f, 0.33f, 1.0f};
const Color IDLE{0.62f, 0.66f, 0.74f, 1.0f};
const Color TOUCHED{0.95f, 0.45f, 0.25f, 1.0f};
const Color PROBE{0.35f, 0.85f, 0.45f, 1.0f};
// Reach of the overlap query, set apart from the probe's visible size, which comes from its scale
// of 0.5. Targets can therefore count as touched before the drawn ball meets them.
constexpr float PROBE_RADIUS = 1.4f;

// A grid of boxes and balls, each with a collider and a renderer, across the mover's range.
void BuildTargets() {
    GameObject& targets = objects::MakeObject({.name = "Targets"});
    int index = 0;
    // Four rows of five give 20 targets.
    for (float z : {-1.5f, 0.5f, 2.5f, 4.0f}) {
        for (float x : {-3.5f, -1.75f, 0.0f, 1.75f, 3.5f}) {
            // The index is read before it is incremented, but the name below uses the new value.
            // The first target is thus a cube called Target1 and the second a ball called Target2.
            // Because a row has an odd number of targets, the next row starts with the other
            // shape, giving a checkerboard of ten cubes and ten balls.
            const bool ball = (index++ % 2) == 1;
            GameObject& target = MakeShape({.name = "Target" + std::to_string(index),
                                            .parent = &targets.transform(),
                                            .position = {x, 0.4f, z},
                                            .scale = {0.8f, 0.8f, 0.8f},
                                            .primitive = ball ? PrimitiveType::Sphere : PrimitiveType::Cube,
                                            .color = IDLE});
            // The collider follows the visible shape, so the overlap result agrees with what is
            // seen on screen. A new primitive would need a matching collider here.
            if (ball) {
                target.AddComponent<SphereCollider>();
            } else {
                target.AddComponent<BoxCollider>();
            }
        }
    }
}

}  // namespace

void BuildOverlappersScene(Scene&) {
    GameObject& canvas =
        BuildStage({.title = "Overlaps", .hint = "Drag to move the probe; what it touches turns orange"});
    BuildTouchInput(canvas);
    MakeGround(GROUND, 1.25f, {9.5f, 7.5f});
    BuildTargets();

    // The probe carries no collider of its own, so it never finds itself.
    GameObject& probe = MakeShape({.name = "Probe",
                                   .position = {0, 0.4f, -0.5f},
                                   .scale = {0.5f, 0.5f, 0.5f},
                                   .primitive = PrimitiveType::Sphere,
                                   .color = PROBE});
    auto& tester = probe.AddComponent<game::KaltoDebugUtils::OverlapTester>();
    // One material made up front for the tester to use on touched targets, in the orange that the
    // on-screen hint mentions.
    tester.material = ColoredMaterial(TOUCHED, "Touched");
    tester.sphereOverlapper.radius = PROBE_RADIUS;
    // Makes the probe draggable. Its speeds stay at the component's defaults.
    probe.AddComponent<game::KaltoDebugUtils::SimpleController>();
}

}  // namespace content
