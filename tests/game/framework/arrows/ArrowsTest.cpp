// Tutorial arrows: the player arrow's emission cadence and facing, the indicator arrow's bob,
// spin and fades, and the example that walks an indicator over its targets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/PublisherSdk.h"
#include "game/framework/arrows/ArrowExampleController.h"
#include "game/framework/arrows/IndicatorArrowController.h"
#include "game/framework/arrows/PlayerArrowController.h"
#include "game/framework/core/GameManager.h"
#include "game/framework/rendering/KaltoMaterialOverrider.h"
#include "tests/support/TestWorld.h"
#include "tests/support/Matchers.h"

namespace game {
namespace {

using testing_support::ExpectNear;

using engine::Vector3;

// A mesh renderer whose material starts see-through, as the arrows' authored materials do.
void AddFadedRenderer(engine::GameObject& object) {
    // Each call makes its own material, so objects built by separate calls don't start out sharing
    // one alpha value.
    auto material = std::make_shared<engine::Material>();
    material->SetFloat("_alpha", 0.0f);
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
}

// The renderer goes on the root itself, so a copy's renderer belongs to the object named
// "Arrow(Clone)", the name CopiesOut looks for.
const engine::Prefab ARROW_TEMPLATE{"Arrow", [](engine::GameObject& root) { AddFadedRenderer(root); }};

// The mesh is a child of the root, so bob and spin can work on its local position and rotation
// while the root stays where it was placed. A rise of 1 unit in 0.5 s is what the timings in the
// indicator test are worked out from.
const engine::Prefab INDICATOR_TEMPLATE{"Indicator", [](engine::GameObject& root) {
                                            engine::GameObject& mesh =
                                                engine::GameObject::Create("Mesh", &root.transform());
                                            AddFadedRenderer(mesh);
                                            mesh.AddComponent<KaltoMaterialOverrider>();
                                            auto& indicator = root.AddComponent<IndicatorArrowController>();
                                            indicator.mesh = &mesh.transform();
                                            indicator.upDownLenght = 1.0f;
                                            indicator.upDownDuration = 0.5f;
                                        }};

class ArrowsTest : public ::testing::Test {
protected:
    // The world member is already constructed when this body runs, so the GameManager is created
    // inside it and is there before any controller.
    ArrowsTest() {
        engine::PublisherSdk::ResetForTests();
        engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    }
    ~ArrowsTest() override { engine::PublisherSdk::ResetForTests(); }

    // The scope stays open until the return, so the controller's creation step, which hides the
    // cradle, finds arrow, template and cradle already assigned.
    PlayerArrowController& BuildPlayerArrow() {
        engine::ConstructionScope scope;
        engine::GameObject& root = engine::GameObject::Create("PlayerArrow");
        engine::GameObject& cradleObject = engine::GameObject::Create("Cradle", &root.transform());
        engine::GameObject& arrowObject = engine::Instantiate(ARROW_TEMPLATE, &cradleObject.transform());
        // Instantiate names its result "Arrow(Clone)" too. Without the new name CopiesOut would
        // count the scene's own arrow as a copy.
        arrowObject.name = "SceneArrow";
        arrowObject.transform().SetLocalPosition({0, 0, 1});
        PlayerArrowController& controller = root.AddComponent<PlayerArrowController>();
        controller.arrow = &arrowObject.transform();
        controller.arrowTemplate = ARROW_TEMPLATE;
        controller.cradle = &cradleObject;
        cradle = &cradleObject;
        return controller;
    }
    // Counts by name among the renderers. Copies are children of the cradle, so they sit below an
    // inactive object once Disable has hidden it.
    int CopiesOut() const {
        int copies = 0;
        for (auto* renderer : engine::FindObjectsOfType<engine::MeshRenderer>(true)) {
            if (renderer->gameObject().name == "Arrow(Clone)") ++copies;
        }
        return copies;
    }
    // An indicator that is fading out is still found here, so the count can be 2 during a
    // changeover.
    std::vector<IndicatorArrowController*> Indicators() const {
        return engine::FindObjectsOfType<IndicatorArrowController>();
    }

    testing_support::TestWorld test;
    engine::GameObject* cradle = nullptr;
};

// Copies leave at 0 s, 0.8 s, 1.6 s and so on, and each lives about 1 s, so neighbours overlap for
// roughly 0.2 s. The frame counts below pick moments on either side of those edges.
TEST_F(ArrowsTest, ThePlayerArrowSendsACopyEvery0Point8SecondsThatSlidesAndFades) {
    PlayerArrowController& controller = BuildPlayerArrow();
    EXPECT_FALSE(cradle->activeSelf());
    engine::GameObject& target = engine::GameObject::Create("Target");
    target.transform().SetPosition({3, 0, 4});

    controller.SetTarget(target.transform());
    EXPECT_TRUE(cradle->activeSelf());
    EXPECT_EQ(CopiesOut(), 1);  // the first copy leaves at once
    // Naming a target again while the routine runs must not restart it, because a restart would
    // send another copy at once.
    controller.SetTarget(target.transform());
    EXPECT_EQ(CopiesOut(), 1);  // no second routine

    // 45 frames of 1/60 s are 0.75 s, just short of the 0.8 s cadence.
    test.RunFrames(45);
    EXPECT_EQ(CopiesOut(), 1);
    test.RunFrames(6);  // 0.85 s: the second copy has left, the first reached the end of its slide
    EXPECT_EQ(CopiesOut(), 2);
    test.RunFrames(20);  // 1.18 s: the first has faded out and gone
    EXPECT_EQ(CopiesOut(), 1);

    // Each copy lives about a second, so one or two are out at any time.
    for (int i = 0; i < 300; ++i) {
        test.RunFrames(1);
        ASSERT_GE(CopiesOut(), 1);
        ASSERT_LE(CopiesOut(), 2);
    }

    // Disable stops the sending but leaves copies already out to finish. The 1.2 s wait outlasts a
    // copy's life, and the further 1.0 s is longer than the cadence, so a routine still at work
    // would show a new copy.
    controller.Disable();
    EXPECT_FALSE(cradle->activeSelf());
    EXPECT_FALSE(controller.arrowRoutine.IsRunning());
    test.RunSeconds(1.2);
    EXPECT_EQ(CopiesOut(), 0);  // the copies out finished their fade
    test.RunSeconds(1.0);
    EXPECT_EQ(CopiesOut(), 0);
}

TEST_F(ArrowsTest, ACopySlidesFromTheArrowsPlaceAndFadesToNothing) {
    PlayerArrowController& controller = BuildPlayerArrow();
    engine::GameObject& target = engine::GameObject::Create("Target");
    target.transform().SetPosition({0, 0, 10});
    controller.SetTarget(target.transform());

    // SetTarget sends the first copy before it returns, so the copy can be looked up without
    // running a frame.
    engine::MeshRenderer* copy = nullptr;
    for (auto* renderer : engine::FindObjectsOfType<engine::MeshRenderer>()) {
        if (renderer->gameObject().name == "Arrow(Clone)") copy = renderer;
    }
    ASSERT_NE(copy, nullptr);
    // Sharing the arrow's parent puts both in the same local space, so the copy starts exactly on
    // the arrow and its slide along local z turns with the pointer.
    EXPECT_EQ(copy->transform().parent(), controller.arrow->parent());
    ExpectNear(copy->transform().localPosition(), {0, 0, 1});
    // The Ref turns false once the renderer is destroyed, which the raw pointer could not show.
    engine::Ref<engine::MeshRenderer> copyRef(copy);

    test.RunFrames(30);
    EXPECT_GT(copy->transform().localPosition().z, 1.0f);
    EXPECT_NEAR(copy->material()->GetFloat("_alpha"), 0.0f, 1e-6f);  // from the material's own 0
    // Now 0.9 s in: the slide has ended 0.8 ahead of its start, at z = 1.8, and the copy still
    // exists.
    test.RunSeconds(0.4);
    ExpectNear(copy->transform().localPosition(), {0, 0, 1.8f});
    test.RunSeconds(0.3);
    EXPECT_FALSE(copyRef);
}

TEST_F(ArrowsTest, ThePointerFacesItsTargetOnTheGroundPlaneAndKeepsItsFacingForOneStraightAbove) {
    PlayerArrowController& controller = BuildPlayerArrow();
    engine::GameObject& target = engine::GameObject::Create("Target");
    // The height of 7 is dropped before the direction is normalised: (3, 0, 4) has length 5, which
    // gives (0.6, 0, 0.8).
    target.transform().SetPosition({3, 7, 4});
    controller.SetTarget(target.transform());
    test.RunFrames(1);
    ExpectNear(controller.transform().forward(), {0.6f, 0, 0.8f});

    // Directly overhead the flat direction has zero length and gives no facing, so the last one
    // has to stay.
    target.transform().SetPosition({0, 5, 0});
    test.RunFrames(1);
    ExpectNear(controller.transform().forward(), {0.6f, 0, 0.8f});

    controller.Disable();
    // A pointer that still turned would now face (-1, 0, 0).
    target.transform().SetPosition({-4, 0, 0});
    test.RunFrames(1);  // hidden: no turning
    ExpectNear(controller.transform().forward(), {0.6f, 0, 0.8f});

    // Disable without a running routine just hides.
    controller.Disable();
    EXPECT_FALSE(cradle->activeSelf());
}

TEST_F(ArrowsTest, AnIndicatorBobsSpinsAndFadesInThenFadesOutBeforeItGoes) {
    engine::GameObject& made =
        engine::Instantiate(INDICATOR_TEMPLATE, Vector3(2, 0, 0), engine::QUATERNION_IDENTITY);
    auto& indicator = *made.GetComponent<IndicatorArrowController>();
    engine::Transform& mesh = *indicator.mesh;
    // Moves the mesh off its resting place, so the reset on the first frame has something to undo.
    mesh.SetLocalPosition({0, 0.3f, 0});
    // The template never assigns the overrider, so the indicator has to have found it on its own
    // by now, before the first frame.
    ASSERT_TRUE(indicator.materialOverrider);

    test.RunFrames(1);  // the first frame: back to the resting place, motion and fade start
    EXPECT_TRUE(indicator.sq.IsPlaying());
    EXPECT_TRUE(indicator.rotateTween.IsPlaying());
    test.RunSeconds(0.25);
    EXPECT_NEAR(indicator.materialOverrider->GetAlpha(), 0.5f, 0.05f);
    EXPECT_GT(mesh.localPosition().y, 0.3f);  // about half way up, eased in and out
    EXPECT_LT(mesh.localPosition().y, 0.8f);
    // Half a second in, three things meet: the fade is complete, the bob is at its 1 unit top, and
    // the spin has made a quarter turn. The 3 degree tolerance is one frame of that spin.
    test.RunSeconds(0.25);
    EXPECT_EQ(indicator.materialOverrider->GetAlpha(), 1.0f);
    EXPECT_NEAR(mesh.localPosition().y, 1.0f, 0.02f);
    EXPECT_NEAR(engine::Angle(mesh.localRotation(), engine::Euler(0, 90, 0)), 0.0f, 3.0f);
    // The way down takes as long as the way up, so a full bob lasts twice upDownDuration, here 1
    // s.
    test.RunSeconds(0.5);
    EXPECT_NEAR(mesh.localPosition().y, 0.0f, 0.02f);

    engine::Ref<IndicatorArrowController> alive(indicator);
    // Remove starts a fade of 0.5 s and the object goes about 0.1 s after it. The checks fall at
    // 0.25 s (half faded), 0.55 s (invisible but alive) and 0.67 s (gone).
    indicator.Remove();
    test.RunSeconds(0.25);
    EXPECT_NEAR(indicator.materialOverrider->GetAlpha(), 0.5f, 0.05f);
    test.RunSeconds(0.3);  // faded out; gone 0.1 s later
    ASSERT_TRUE(alive);
    EXPECT_EQ(indicator.materialOverrider->GetAlpha(), 0.0f);
    // Bob and spin have ended while the object still exists, so neither is left to drive a
    // destroyed mesh.
    EXPECT_FALSE(indicator.sq.IsActive());
    EXPECT_FALSE(indicator.rotateTween.IsActive());
    test.RunSeconds(0.12);
    EXPECT_FALSE(alive);
}

TEST_F(ArrowsTest, TheExampleShowsAFreshIndicatorOverItsOnlyTargetEveryThreeSeconds) {
    PlayerArrowController& player = BuildPlayerArrow();
    engine::GameObject& pointOfInterest = engine::GameObject::Create("Point");
    pointOfInterest.transform().SetPosition({1, 0, 2});
    ArrowExampleController* example = nullptr;
    {
        // The inner block closes the scope before any frame runs, with the target, template and
        // list all in place by then.
        engine::ConstructionScope scope;
        example = &engine::GameObject::Create("Example").AddComponent<ArrowExampleController>();
        example->arrowTarget = &pointOfInterest.transform();
        example->indicatorTemplate = INDICATOR_TEMPLATE;
        example->indicatorTargets = {&pointOfInterest.transform()};
    }

    test.RunFrames(1);
    // The test never hands the player arrow to the example, which finds it by itself and gives it
    // arrowTarget.
    EXPECT_EQ(player.currentTarget.Get(), &pointOfInterest.transform());
    EXPECT_TRUE(cradle->activeSelf());
    ASSERT_EQ(Indicators().size(), 1u);
    engine::Ref<IndicatorArrowController> first(Indicators().front());
    // The indicator hovers 1.5 above its target's position.
    ExpectNear(first->transform().position(), {1, 1.5f, 2});

    test.RunSeconds(3.02);
    ASSERT_EQ(Indicators().size(), 2u);  // the next one shows while the last fades
    // Longer than the 0.6 s an indicator needs to fade and go, yet well before the next change at
    // about 6 s.
    test.RunSeconds(0.7);
    EXPECT_FALSE(first);
    ASSERT_EQ(Indicators().size(), 1u);
    ExpectNear(Indicators().front()->transform().position(), {1, 1.5f, 2});

    example->HideArrow();
    EXPECT_FALSE(cradle->activeSelf());
}

TEST_F(ArrowsTest, TheExampleWaitsWhileItHasNoTargets) {
    engine::GameObject& pointOfInterest = engine::GameObject::Create("Point");
    ArrowExampleController& example =
        engine::GameObject::Create("Example").AddComponent<ArrowExampleController>();
    // arrowTarget stays unset and no player arrow is built, so the arrow half of the example can
    // only log its complaint.
    example.indicatorTemplate = INDICATOR_TEMPLATE;
    test.RunSeconds(1.0);  // no player arrow and no targets: nothing to show
    EXPECT_TRUE(Indicators().empty());
    EXPECT_TRUE(test.log().Contains("ArrowExampleController needs a PlayerArrowController and a target"));

    // The list is filled while the example is already running, so it has to look at it again
    // within two frames instead of giving up after finding it empty.
    example.indicatorTargets = {&pointOfInterest.transform()};
    test.RunFrames(2);
    EXPECT_EQ(Indicators().size(), 1u);
}

}  // namespace
}  // namespace game
