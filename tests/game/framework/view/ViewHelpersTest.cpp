// The view helpers: the movement-blend animator, the camera-facing component and the safe-area
// fitter.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/view/BlendedMovementAnimator.h"
#include "game/framework/view/CameraLooker.h"
#include "game/framework/view/NotchSafeArea.h"
#include "tests/support/TestWorld.h"
#include "tests/support/Matchers.h"

namespace game {
namespace {

using testing_support::ExpectNear;

using engine::Vector2;
using engine::Vector3;

// The time step of one simulated frame; a speed times this gives the distance to move per frame.
constexpr float FRAME = 1.0f / 60.0f;

// --- BlendedMovementAnimator ---

class BlendedMovementAnimatorTest : public ::testing::Test {
protected:
    // Has to run before Motion(), which reads the animator stored here. The scope holds back
    // creation steps until the whole hierarchy exists, so the walker can find an Animator on a
    // child added before it.
    BlendedMovementAnimator& Build(engine::Transform* parent = nullptr) {
        engine::ConstructionScope scope;
        engine::GameObject& body = engine::GameObject::Create("Walker", parent);
        engine::GameObject& visual = engine::GameObject::Create("Visual", &body.transform());
        animator = &visual.AddComponent<engine::Animator>();
        visual.SetActive(false);  // found all the same
        return body.AddComponent<BlendedMovementAnimator>();
    }
    float Motion() const { return animator->GetFloat("Motion"); }
    // Moves `distance` along x in each of `frames` frames.
    void Walk(engine::Transform& body, float distance, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Moves first and then runs the frame, so each frame sees exactly one step.
            body.SetPosition(body.position() + Vector3(distance, 0, 0));
            test.RunFrames(1);
        }
    }

    testing_support::TestWorld test;
    engine::Animator* animator = nullptr;
};

TEST_F(BlendedMovementAnimatorTest, FullSpeedBlendsMotionToOneAndStandingStillBackToZero) {
    BlendedMovementAnimator& walker = Build();
    EXPECT_EQ(walker.animator.Get(), animator);
    EXPECT_EQ(walker.motion.smoothing, 10.0f);  // made in code, smoothed as authored ones are

    test.RunFrames(3);
    EXPECT_EQ(Motion(), 0.0f);

    // Twice the full speed still counts as 1, reached through the smoothing.
    Walk(walker.transform(), 2.0f * walker.maxSpeed * FRAME, 1);
    // One frame of smoothing at rate 10 covers 1 - exp(-10 / 60), about 0.154 of the way to the
    // target of 1. A target of 2 would give about twice that.
    EXPECT_NEAR(Motion(), 1.0f - std::exp(-10.0f * FRAME), 1e-4f);
    Walk(walker.transform(), 2.0f * walker.maxSpeed * FRAME, 60);
    EXPECT_NEAR(Motion(), 1.0f, 1e-3f);

    // A single still frame brings Motion down to about exp(-10 / 60) = 0.85; the further second
    // multiplies it by exp(-10), far below 0.001.
    test.RunFrames(1);
    EXPECT_LT(Motion(), 0.9f);
    test.RunSeconds(1.0);
    EXPECT_LT(Motion(), 0.001f);
}

TEST_F(BlendedMovementAnimatorTest, HalfSpeedTargetsHalfAndVerticalMovementCanBeIgnored) {
    BlendedMovementAnimator& walker = Build();
    walker.maxSpeed = 4.0f;
    // 2 units per second out of a maximum of 4 gives the target 0.5, and 90 frames leave the
    // smoothing time to settle.
    Walk(walker.transform(), 2.0f * FRAME, 90);
    EXPECT_NEAR(walker.motion.targetValue, 0.5f, 1e-3f);
    EXPECT_NEAR(Motion(), 0.5f, 1e-3f);

    walker.discardVerticalMovement = true;
    for (int i = 0; i < 60; ++i) {
        // One unit up per frame is 60 units per second, far above the maximum, so Motion can fall
        // to 0 just because height is ignored.
        walker.transform().SetPosition(walker.transform().position() + Vector3(0, 1, 0));
        test.RunFrames(1);
    }
    EXPECT_LT(Motion(), 0.001f);
}

TEST_F(BlendedMovementAnimatorTest, ReparentingInLocalSpaceIsNoMovement) {
    engine::GameObject& first = engine::GameObject::Create("First");
    engine::GameObject& second = engine::GameObject::Create("Second");
    // Moved and turned away from the first parent, so changing parents cannot pass for standing
    // still by chance.
    second.transform().SetPosition({10, 0, 5});
    second.transform().SetEulerAngles({0, 90, 0});
    BlendedMovementAnimator& walker = Build(&first.transform());
    walker.useLocalPosition = true;
    walker.transform().SetLocalPosition({1, 0, 0});
    test.RunFrames(60);  // settles after the jump to (1, 0, 0)
    ASSERT_LT(Motion(), 0.001f);

    walker.transform().SetParent(&second.transform(), true);
    test.RunFrames(1);
    EXPECT_LT(Motion(), 0.001f);
    // The walker keeps track of its parent, which lets it tell a change of parent from a step;
    // having no parent is a change as well.
    EXPECT_EQ(walker.previousParent.Get(), &second.transform());

    walker.transform().SetParent(nullptr, true);
    test.RunFrames(1);
    EXPECT_LT(Motion(), 0.001f);
}

TEST_F(BlendedMovementAnimatorTest, AMaxSpeedOfZeroSetInCodeStillGivesAFiniteMotion) {
    BlendedMovementAnimator& walker = Build();
    walker.maxSpeed = 0.0f;
    // Standing still here means 0 / 0 for a plain speed ratio, which would be NaN; Motion must
    // stay 0.
    test.RunFrames(2);
    EXPECT_EQ(Motion(), 0.0f);
    // Even 0.1 units per second counts as full speed when the maximum is 0.
    Walk(walker.transform(), 0.1f * FRAME, 120);
    EXPECT_NEAR(Motion(), 1.0f, 1e-3f);
}

// --- CameraLooker ---

// Moves the camera after every frame, in default order, before the looker turns.
class CameraMover : public engine::Component {
public:
    // Differs from where the camera starts, so a looker that turned before this LateUpdate would
    // face the old position.
    Vector3 nextPosition{0, 0, 0};
    void LateUpdate() override { transform().SetPosition(nextPosition); }
};

TEST(CameraLookerTest, FacesTheCameraAfterEveryOtherComponentHasMovedIt) {
    testing_support::TestWorld test;
    CameraLooker* aligned = nullptr;
    CameraLooker* looking = nullptr;
    engine::Transform* view = nullptr;
    {
        engine::ConstructionScope scope;
        // The lookers are created before the camera and its mover, so creation order alone would
        // not make them turn last.
        aligned = &engine::GameObject::Create("Aligned").AddComponent<CameraLooker>();
        aligned->method = CameraLooker::Method::Align;
        looking = &engine::GameObject::Create("Looking").AddComponent<CameraLooker>();
        looking->method = CameraLooker::Method::LookAt;
        looking->transform().SetPosition({3, 0, 0});
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        // The lookers are given no reference to the camera; the tag marks it as the main one.
        cameraObject.tag = "MainCamera";
        cameraObject.AddComponent<engine::Camera>();
        cameraObject.transform().SetEulerAngles({0, 30, 0});
        cameraObject.AddComponent<CameraMover>().nextPosition = {3, 4, -10};
        view = &cameraObject.transform();
    }

    test.RunFrames(1);
    ExpectNear(aligned->transform().forward(), -view->forward());
    // From (3, 0, 0) to the moved camera at (3, 4, -10) is (0, 4, -10). Align, checked above,
    // depends on the camera's rotation and not on its position.
    ExpectNear(looking->transform().forward(), engine::Normalized(Vector3(0, 4, -10)));
    EXPECT_GT(looking->transform().up().y, 0.0f);
}

// --- NotchSafeArea ---

// Reads its rectangle's anchors in its creation step.
class AnchorReader : public engine::Component {
public:
    // Starts outside the 0 to 1 range of the expected anchors, so a step that never ran cannot
    // pass.
    Vector2 seenMin{-1, -1};
    void Awake() override { seenMin = static_cast<engine::RectTransform&>(transform()).anchorMin(); }
};

TEST(NotchSafeAreaTest, FitsTheSafeAreaOfTheDrawableScreen) {
    struct Case {
        std::string name;
        engine::Vector2Int screen;
        engine::ScreenRect safeArea;  // width 0: the whole screen
        bool ignoreBottom, ignoreTop;
        Vector2 anchorMin, anchorMax, offsetMax;
    };
    // Anchors are the safe area divided by the screen: 96 / 1920 = 0.05 at the bottom and (96 +
    // 1728) / 1920 = 0.95 at the top. The extra 30 units come off the top just where a top inset
    // is applied, so the whole-screen and ignored-top cases keep an offset of 0.
    const std::vector<Case> cases = {
        {"whole screen", {1080, 1920}, {}, false, false, {0, 0}, {1, 1}, {0, 0}},
        {"notch and home bar",
         {1080, 1920},
         {0, 96, 1080, 1728},
         false,
         false,
         {0, 0.05f},
         {1, 0.95f},
         {0, -30}},
        {"down to the bottom", {1080, 1920}, {0, 96, 1080, 1728}, true, false, {0, 0}, {1, 0.95f}, {0, -30}},
        {"both edges ignored", {1080, 1920}, {0, 96, 1080, 1728}, true, true, {0, 0}, {1, 1}, {0, 0}},
        {"a smaller window",
         {540, 960},
         {20, 48, 500, 864},
         false,
         false,
         {20 / 540.0f, 0.05f},
         {520 / 540.0f, 0.95f},
         {0, -30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld test;
        test.platform().SetScreenSize(c.screen);
        if (c.safeArea.width > 0) test.platform().SetSafeArea(c.safeArea);

        engine::RectTransform* fitted = nullptr;
        AnchorReader* reader = nullptr;
        {
            // Creation steps wait for the end of this block, so the fitter sees the options
            // assigned after AddComponent. No frame follows, which means the fitting must happen
            // in its creation step.
            engine::ConstructionScope scope;
            engine::GameObject& panel = engine::GameObject::CreateWith<engine::RectTransform>("SafeArea");
            fitted = static_cast<engine::RectTransform*>(&panel.transform());
            fitted->SetOffsetMin({0, 0});
            fitted->SetOffsetMax({0, 0});
            // Added before the fitter, so seeing fitted anchors depends on the fitter's earlier
            // execution order and not on the order of adding.
            reader = &panel.AddComponent<AnchorReader>();
            NotchSafeArea& fitter = panel.AddComponent<NotchSafeArea>();
            fitter.ignoreBottom = c.ignoreBottom;
            fitter.ignoreTop = c.ignoreTop;
            fitter.topSafeAreaOffset = 30.0f;
        }
        const engine::RectTransform& rect = *fitted;

        EXPECT_NEAR(rect.anchorMin().x, c.anchorMin.x, 1e-6f);
        EXPECT_NEAR(rect.anchorMin().y, c.anchorMin.y, 1e-6f);
        EXPECT_NEAR(rect.anchorMax().x, c.anchorMax.x, 1e-6f);
        EXPECT_NEAR(rect.anchorMax().y, c.anchorMax.y, 1e-6f);
        EXPECT_EQ(rect.offsetMax(), c.offsetMax);
        EXPECT_EQ(rect.offsetMin(), Vector2(0, 0));
        EXPECT_EQ(reader->seenMin, rect.anchorMin());  // fitted before default-order creation steps
    }
}

}  // namespace
}  // namespace game
