/*
 * Runs the camera manager on a complete rig and checks its view switching, drag zoom, bullet
 * offset, shake and camera-relative input. SetCam chooses a view by writing priorities, and the
 * brain shows the winner, so tests run a frame before they read the picture. The zoom lives in
 * currentFOV and currentOffset, which ease towards a goal set by targetDistance and move only
 * while isDragCam is on. SetCam also clears targetDistance, so a test has to set the pull after
 * the switch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/FollowOffsetBody.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "game/framework/camera/BattleHooks.h"
#include "game/framework/camera/CameraManager.h"
#include "tests/support/TestWorld.h"
#include "tests/support/Matchers.h"

namespace game {
namespace {

using testing_support::ExpectNear;

using CamType = CameraManager::CamType;

constexpr std::array<CamType, 6> ALL_TYPES{CamType::Normal,    CamType::Drag,  CamType::Bullet,
                                           CamType::Selection, CamType::Enemy, CamType::Area};

// The battle's rig: a rendering camera with a brain (cuts, so the picture is the live camera's),
// six virtual cameras (drag and bullet with follow-offset bodies) and a shake source below the
// manager.
class CameraManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        BattleHooks::openDragShootPanel = [this] { ++dragHintsOpened; };
        BattleHooks::roundFinishedEvent = [this] { return &roundFinished; };

        engine::ConstructionScope scope;
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        brain = &cameraObject.AddComponent<engine::CameraBrain>();
        // With a gradual blend the picture one frame after a switch would lie between two views,
        // and the exact position checks would fail.
        brain->defaultBlend.style = engine::CameraBlendDefinition::Style::Cut;

        engine::GameObject& rig = engine::GameObject::Create("Camera Rig");
        manager = &rig.AddComponent<CameraManager>();
        manager->mainCam = camera;
        manager->gameCam = MakeView("Game Cam", {0, 10, -50}, false);
        manager->dragCam = MakeView("Drag Cam", {10, 10, -50}, true);
        manager->selectionCam = MakeView("Selection Cam", {20, 10, -50}, false);
        manager->bulletCam = MakeView("Bullet Cam", {30, 10, -50}, true);
        manager->enemyCam = MakeView("Enemy Cam", {40, 10, -50}, false);
        manager->areaCam = MakeView("Area Cam", {50, 10, -50}, false);
        // All three parts differ from zero, so the bullet offset test can see that only x is
        // replaced.
        manager->bulletCam->body()->followOffset = {1.5f, 4.0f, -12.0f};

        engine::GameObject& shaker = engine::GameObject::Create("Shake", &rig.transform());
        // Not assigned to the manager, which has to find it among its children.
        shakeSource = &shaker.AddComponent<engine::ImpulseSource>();

        engine::GameObject& squad = engine::GameObject::Create("Squad");
        squad.transform().SetPosition({5, 0, 0});
        squadTarget = &squad.transform();
    }
    // The hooks are static and their lambdas capture this fixture, so left in place they would
    // point to a destroyed object.
    void TearDown() override {
        BattleHooks::openDragShootPanel = nullptr;
        BattleHooks::roundFinishedEvent = nullptr;
    }

    // Each view gets its own position so the picture tells which one is live. All start at
    // priority 10, a value SetCam doesn't write, so a later 99 or 0 is its doing.
    engine::VirtualCamera* MakeView(const char* name, engine::Vector3 position, bool followOffsetBody) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().SetPosition(position);
        auto& view = object.AddComponent<engine::VirtualCamera>();
        view.Priority = 10;
        if (followOffsetBody) object.AddComponent<engine::FollowOffsetBody>();
        return &view;
    }

    engine::VirtualCamera* ViewOf(CamType type) const {
        // Listed by CamType's numeric value, 0 to 5, because the type is used as the index. A
        // reordered enum needs the same change here.
        const std::array<engine::VirtualCamera*, 6> views{
            manager->gameCam.Get(),      manager->dragCam.Get(),  manager->bulletCam.Get(),
            manager->selectionCam.Get(), manager->enemyCam.Get(), manager->areaCam.Get()};
        return views[static_cast<size_t>(type)];
    }

    testing_support::TestWorld test;
    engine::Camera* camera = nullptr;
    engine::CameraBrain* brain = nullptr;
    CameraManager* manager = nullptr;
    engine::ImpulseSource* shakeSource = nullptr;
    engine::Transform* squadTarget = nullptr;
    engine::Event<> roundFinished;
    int dragHintsOpened = 0;
};

TEST_F(CameraManagerTest, CreationReadiesTheZoomAndFindsTheBulletBodyAndShakeSource) {
    EXPECT_EQ(CameraManager::instance.Get(), manager);
    EXPECT_EQ(manager->currentOffset, manager->minOffset);
    EXPECT_FLOAT_EQ(manager->currentFOV, 8.0f);
    EXPECT_EQ(manager->transposerBulletCam.Get(), manager->bulletCam->body());
    EXPECT_EQ(manager->impulseSource.Get(), shakeSource);
    EXPECT_FALSE(manager->isDragCam);
}

TEST_F(CameraManagerTest, EachCamTypeMakesItsViewTheOnlyLiveOne) {
    for (CamType type : ALL_TYPES) {
        SCOPED_TRACE(static_cast<int>(type));
        // Set anew before each switch, so the zero checked below comes from SetCam.
        manager->targetDistance = 0.4f;
        manager->SetCam(type);
        test.RunFrames(1);

        EXPECT_EQ(brain->ActiveVirtualCamera(), ViewOf(type));
        EXPECT_EQ(camera->transform().position(), ViewOf(type)->State().position);
        for (CamType other : ALL_TYPES) EXPECT_EQ(ViewOf(other)->Priority, other == type ? 99 : 0);
        EXPECT_EQ(manager->targetDistance, 0.0f);
        // Bullet keeps the flag on as well, which lets the zoom ease back while the bullet view is
        // shown.
        EXPECT_EQ(manager->isDragCam, type == CamType::Drag || type == CamType::Bullet);
    }
}

TEST_F(CameraManagerTest, AnUnknownCamTypeChangesNothing) {
    manager->SetCam(CamType::Drag);
    manager->targetDistance = 0.3f;
    // 6 and -1 are the first values outside the enum on either side. Both must be turned away
    // before anything is reset, so the pull of 0.3 survives.
    manager->SetCam(static_cast<CamType>(6));
    manager->SetCam(static_cast<CamType>(-1));
    test.RunFrames(1);

    EXPECT_EQ(brain->ActiveVirtualCamera(), manager->dragCam.Get());
    EXPECT_EQ(manager->dragCam->Priority, 99);
    EXPECT_EQ(manager->gameCam->Priority, 0);
    EXPECT_FLOAT_EQ(manager->targetDistance, 0.3f);
    EXPECT_TRUE(manager->isDragCam);
}

TEST_F(CameraManagerTest, DragZoomClosesAFixedShareOfTheGapEachFrameAndSettles) {
    manager->SetDragCam(squadTarget, true);
    // The pull is scaled by 1.4, so 0.5 gives 0.7. The goal is then 8 + 0.7 x (23.3 - 8) = 18.71
    // for the field of view and 3.95 + 0.7 x 7.55 = 9.235 for the sideways offset.
    manager->targetDistance = 0.5f;  // t = 0.7
    test.RunFrames(1);

    // At 60 frames per second and smoothSpeed 2, one frame closes 1/30 of the gap.
    const float k = 2.0f / 60.0f;
    // The gap is 10.71, so the first frame adds 0.357 and reaches about 8.357.
    EXPECT_NEAR(manager->currentFOV, 8.0f + (18.71f - 8.0f) * k, 1e-4f);
    EXPECT_NEAR(manager->currentOffset.x, 3.95f + (9.235f - 3.95f) * k, 1e-4f);
    EXPECT_FLOAT_EQ(manager->currentOffset.y, 23.3f);
    EXPECT_FLOAT_EQ(manager->currentOffset.z, -190.27f);

    // Each frame leaves 29/30 of the gap, so it never closes exactly, but after 600 frames the
    // rest is far below the tolerance.
    test.RunSeconds(10.0);
    EXPECT_NEAR(manager->currentFOV, 18.71f, 1e-3f);
    ExpectNear(manager->currentOffset, {9.235f, 23.3f, -190.27f});
    // The drag camera carries the zoom and follows the squad.
    EXPECT_EQ(manager->dragCam->body()->followOffset, manager->currentOffset);
    EXPECT_FLOAT_EQ(manager->dragCam->fieldOfView, manager->currentFOV);
    EXPECT_EQ(manager->dragCam->Follow.Get(), squadTarget);
    ExpectNear(manager->dragCam->State().position, squadTarget->position() + manager->currentOffset);
}

TEST_F(CameraManagerTest, DragZoomStepIsClampedAndAFullPullFramesWidest) {
    manager->SetCam(CamType::Drag);
    manager->smoothSpeed = 120.0f;   // speed x frame time = 2: the step is capped at the whole gap
    // 3 x 1.4 = 4.2 is clamped to 1, the widest framing. Without the cap on the step, the field of
    // view would overshoot to 8 + 2 x 15.3 = 38.6.
    manager->targetDistance = 3.0f;  // beyond 1 / 1.4 screen widths
    test.RunFrames(1);
    EXPECT_FLOAT_EQ(manager->currentFOV, 23.3f);
    EXPECT_EQ(manager->currentOffset, manager->maxOffset);
}

TEST_F(CameraManagerTest, BulletViewEasesTheUnseenDragZoomBackAndOtherViewsFreezeIt) {
    manager->SetCam(CamType::Drag);
    manager->targetDistance = 1.0f;
    test.RunSeconds(10.0);
    ASSERT_NEAR(manager->currentFOV, 23.3f, 1e-3f);

    // The switch puts the pull back to 0, so the zoom's goal is the near end again while another
    // camera is on screen.
    manager->SetCam(CamType::Bullet);
    test.RunFrames(1);
    const float afterOneFrame = manager->currentFOV;
    EXPECT_LT(afterOneFrame, 23.3f);
    test.RunSeconds(10.0);
    EXPECT_NEAR(manager->currentFOV, 8.0f, 1e-3f);
    ExpectNear(manager->currentOffset, {3.95f, 23.3f, -190.27f});

    // A new aim starts from where the zoom stopped; Selection freezes it mid-way.
    manager->SetCam(CamType::Drag);
    manager->targetDistance = 1.0f;
    // Five frames bring the field of view only to about 10.4, so the freeze is caught well away
    // from either end.
    test.RunFrames(5);
    const float frozen = manager->currentFOV;
    const engine::Vector3 frozenOffset = manager->currentOffset;
    manager->SetCam(CamType::Selection);
    // A pull set in this view must have no effect, because it is the view and not a zero pull that
    // stops the zoom.
    manager->targetDistance = 1.0f;
    test.RunFrames(10);
    EXPECT_EQ(manager->currentFOV, frozen);
    EXPECT_EQ(manager->currentOffset, frozenOffset);
}

TEST_F(CameraManagerTest, OnlyThePlayersAimOpensTheDragHint) {
    // With true the view switches and follows the squad but the hint stays shut; false is the
    // player's own aim.
    manager->SetDragCam(squadTarget, true);
    EXPECT_EQ(dragHintsOpened, 0);
    EXPECT_EQ(manager->dragCam->Follow.Get(), squadTarget);
    EXPECT_EQ(manager->dragCam->Priority, 99);

    manager->SetDragCam(squadTarget, false);
    EXPECT_EQ(dragHintsOpened, 1);

    // Without a battle to open it, the view still switches.
    BattleHooks::openDragShootPanel = nullptr;
    // Going back to Normal drops the drag camera's priority to 0, so the 99 below must come from
    // the second SetDragCam, which has to pass over the empty hook.
    manager->SetCam(CamType::Normal);
    manager->SetDragCam(squadTarget, false);
    EXPECT_EQ(manager->dragCam->Priority, 99);
}

TEST_F(CameraManagerTest, TheRoundsEndReturnsToTheNormalViewMidFlight) {
    test.RunFrames(1);  // first frame: subscribes
    manager->SetCam(CamType::Bullet);
    test.RunFrames(1);
    ASSERT_EQ(brain->ActiveVirtualCamera(), manager->bulletCam.Get());

    // Raised only after the first frame, since an event raised before the manager subscribes would
    // go unheard.
    roundFinished.Raise();
    test.RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), manager->gameCam.Get());
    EXPECT_FALSE(manager->isDragCam);
}

TEST_F(CameraManagerTest, BulletOffsetSetsOnlyTheSideways) {
    // The sideways part becomes 3 for true and 0 for false, replacing the 1.5 from SetUp; height
    // and distance stay.
    manager->SetBulletCamOffset(true);
    EXPECT_EQ(manager->bulletCam->body()->followOffset, engine::Vector3(3.0f, 4.0f, -12.0f));
    manager->SetBulletCamOffset(false);
    EXPECT_EQ(manager->bulletCam->body()->followOffset, engine::Vector3(0.0f, 4.0f, -12.0f));
}

TEST_F(CameraManagerTest, ShakeSendsAnImpulseThatFadesOut) {
    manager->SetCam(CamType::Normal);
    test.RunFrames(1);
    manager->Shake(2.0f);

    // Largest displacement of the picture from the live view, over the first and second halves
    // of the 0.3 s shake.
    float early = 0.0f, late = 0.0f;
    // 18 frames at 60 per second are the 0.3 s of the shake, split into halves of 9.
    for (int frame = 0; frame < 18; ++frame) {
        test.RunFrames(1);
        // Measured against the live view's own state, so only the shake counts and not where the
        // camera stands.
        const float offset =
            engine::Magnitude(brain->OutputState().position - manager->gameCam->State().position);
        float& peak = frame < 9 ? early : late;
        peak = std::max(peak, offset);
    }
    EXPECT_GT(early, 0.5f);
    EXPECT_LT(late, early);
    // Three frames past the end the match is exact, so no drift is left in the picture.
    test.RunFrames(3);
    EXPECT_EQ(brain->OutputState().position, manager->gameCam->State().position);

    // A velocity shakes along it.
    manager->Shake(engine::Vector3(4.0f, 0.0f, 0.0f));
    test.RunFrames(1);
    const engine::Vector3 offset = brain->OutputState().position - manager->gameCam->State().position;
    EXPECT_NE(offset.x, 0.0f);
    EXPECT_FLOAT_EQ(offset.y, 0.0f);
}

TEST_F(CameraManagerTest, MainCameraIsTheRigsWhileItLivesThenThePlatformsMain) {
    engine::GameObject& other = engine::GameObject::Create("Other Camera");
    other.AddComponent<engine::Camera>();
    EXPECT_EQ(CameraManager::GetMainCamera(), camera);

    // Rig and rendering camera both go, and after the frame the other camera is the only one left
    // to find.
    engine::Object::Destroy(manager->gameObject());
    engine::Object::Destroy(camera->gameObject());
    test.RunFrames(1);
    EXPECT_EQ(CameraManager::GetMainCamera(), other.GetComponent<engine::Camera>());
}

TEST(CameraManagerWithoutRigTest, MainCameraInASceneWithoutARigIsThePlatformsMain) {
    testing_support::TestWorld test;
    // With no rig and no camera the answer is null, so callers have to allow for it.
    EXPECT_EQ(CameraManager::GetMainCamera(), nullptr);
    engine::GameObject& object = engine::GameObject::Create("Home Camera");
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    EXPECT_EQ(CameraManager::GetMainCamera(), &camera);
}

TEST_F(CameraManagerTest, CameraRelativeInputLiesOnTheGroundAlongTheCamerasFlatAxes) {
    struct Case {
        engine::Vector3 euler;
        engine::Vector2 input;
        engine::Vector3 expected;
    };
    const float h = std::sqrt(0.5f);
    // The camera's axes are flattened and brought back to unit length before the input scales
    // them. At 30 degrees of pitch a merely flattened forward would have length 0.866 and turn the
    // input 0.5 into 0.433. Input (1, 1) gives (1, 0, 1), so the result isn't cut to length 1.
    // Looking straight down, forward flattens to nothing and only the sideways part remains.
    const std::vector<Case> cases{
        {{0, 0, 0}, {0, 1}, {0, 0, 1}},
        {{0, 0, 0}, {1, 0}, {1, 0, 0}},
        {{0, 0, 0}, {1, 1}, {1, 0, 1}},
        {{0, 90, 0}, {0, 1}, {1, 0, 0}},  // turned right: forward is +x, right is -z
        {{0, 90, 0}, {1, 0}, {0, 0, -1}},
        {{30, 0, 0}, {0, 0.5f}, {0, 0, 0.5f}},  // pitched down: still flat and full length
        {{45, 45, 0}, {0, 1}, {h, 0, h}},
        {{90, 0, 0}, {1, 1}, {1, 0, 0}},  // straight down: no flat forward
        {{0, 0, 0}, {0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << "," << c.euler.y << " input " << c.input.x
                                        << "," << c.input.y);
        // No frame runs before the check, so the conversion has to read the camera's rotation at
        // the moment of the call.
        camera->transform().SetRotation(engine::Euler(c.euler));
        ExpectNear(manager->ConvertToCameraRelativeInput(c.input), c.expected, 1e-5f);
    }
}

}  // namespace
}  // namespace game
