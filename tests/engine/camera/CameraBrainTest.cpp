/*
 * Checks how a CameraBrain picks one virtual camera and carries its position, rotation and field
 * of view to the real Camera, by cut or by blend. The fixture puts both components on one object
 * inside a TestWorld; a test then adds virtual cameras, advances frames of 1/60 s and reads the
 * Camera. Edits to priority, activity or time scale are followed by RunFrames, because the brain's
 * result is read after a frame has run. Follow targets and impulses are judged by their effect on
 * the final camera position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/FollowOffsetBody.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class CameraBrainTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& object = GameObject::Create("Main Camera");
        camera = &object.AddComponent<Camera>();
        brain = &object.AddComponent<CameraBrain>();
    }
    // Time scale is static state outside the fixture, so a test that froze time could otherwise
    // freeze the next one too.
    void TearDown() override { Time::SetTimeScale(1.0f); }

    VirtualCamera& MakeVirtualCamera(const char* name, int priority, Vector3 position,
                                     float fieldOfView = 60.0f) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        VirtualCamera& vcam = object.AddComponent<VirtualCamera>();
        vcam.Priority = priority;
        vcam.fieldOfView = fieldOfView;
        return vcam;
    }

    Vector3 CameraPosition() const { return camera->transform().position(); }

    testing_support::TestWorld test;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraBrainTest, LiveCameraIsTheHighestPriorityAndTheLatestActivatedOnTies) {
    // With cuts the new camera's values arrive in a single frame, so position and field of view
    // can be compared exactly.
    brain->defaultBlend.style = CameraBlendDefinition::Style::Cut;
    // Records each switch as incoming<outgoing, with none for the missing side of the very first
    // activation.
    std::vector<std::string> changes;
    brain->CameraActivatedEvent.AddListener([&](VirtualCamera* incoming, VirtualCamera* outgoing) {
        changes.push_back((incoming ? incoming->gameObject().name : "none") + "<" +
                          (outgoing ? outgoing->gameObject().name : "none"));
    });
    VirtualCamera& low = MakeVirtualCamera("Low", 5, {1.0f, 0.0f, 0.0f});
    VirtualCamera& high = MakeVirtualCamera("High", 20, {2.0f, 0.0f, 0.0f}, 30.0f);
    test.RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &high);
    EXPECT_EQ(CameraPosition(), Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f);

    VirtualCamera& tie = MakeVirtualCamera("Tie", 20, {3.0f, 0.0f, 0.0f});
    test.RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &tie);

    high.MoveToTopOfPrioritySubqueue();
    test.RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &high);

    high.gameObject().SetActive(false);
    test.RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &tie);
    // Enabling again counts as the latest activation.
    high.gameObject().SetActive(true);
    test.RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &high);

    // 99 beats both cameras at 20 although Low was activated first; activation order decides
    // between equal priorities only.
    low.Priority = 99;
    test.RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &low);
    EXPECT_EQ(CameraPosition(), Vector3(1.0f, 0.0f, 0.0f));
    // Six switches over six frames. Low and High both existed before the first frame, yet that
    // frame raises one event, for the winner.
    EXPECT_EQ(changes, (std::vector<std::string>{"High<none", "Tie<High", "High<Tie", "Tie<High", "High<Tie",
                                                 "Low<High"}));
}

struct BlendCase {
    CameraBlendDefinition::Style style;
    // Fraction of the way from the old camera to the new one after a quarter
    float weightAtQuarter;  // of the blend time
};

class CameraBlendTest : public CameraBrainTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(CameraBlendTest, BlendMovesPositionRotationAndFieldOfViewOverTheBlendTime) {
    brain->defaultBlend.style = GetParam().style;
    ASSERT_FLOAT_EQ(brain->defaultBlend.time, 2.0f);
    MakeVirtualCamera("From", 10, {0.0f, 0.0f, 0.0f}, 40.0f);
    test.RunFrames(1);
    VirtualCamera& to = MakeVirtualCamera("To", 20, {8.0f, 0.0f, 0.0f}, 60.0f);
    to.transform().SetRotation(Euler(0.0f, 90.0f, 0.0f));

    // The switch frame counts as the first 1/60 s of the blend.
    test.RunFrames(30);
    // 30 frames are 0.5 s of the 2 s blend. EaseInOut then expects x = 8 * 0.15625 = 1.25, field
    // of view 43.125 and an angle of about 14.06 degrees; Linear expects 2, 45 and 22.5.
    const float quarter = GetParam().weightAtQuarter;
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(CameraPosition().x, 8.0f * quarter, 0.01f);
    EXPECT_NEAR(camera->fieldOfView, 40.0f + 20.0f * quarter, 0.01f);
    EXPECT_NEAR(Angle(camera->transform().rotation(), QUATERNION_IDENTITY), 90.0f * quarter, 0.05f);

    test.RunFrames(30);
    EXPECT_NEAR(CameraPosition().x, 4.0f, 0.01f);  // both styles pass the middle at half time

    // 30 + 30 + 59 frames stop one short of 120, or 2 s; the next frame must finish the blend and
    // land on the exact target values.
    test.RunFrames(59);
    EXPECT_TRUE(brain->IsBlending());
    test.RunFrames(1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CameraPosition(), Vector3(8.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
    EXPECT_NEAR(Angle(camera->transform().rotation(), Euler(0.0f, 90.0f, 0.0f)), 0.0f, 0.01f);
}

// 0.15625 is the smoothstep curve 3t^2 - 2t^3 at t = 0.25: 0.1875 - 0.03125.
INSTANTIATE_TEST_SUITE_P(Styles, CameraBlendTest,
                         ::testing::Values(BlendCase{CameraBlendDefinition::Style::EaseInOut, 0.15625f},
                                           BlendCase{CameraBlendDefinition::Style::Linear, 0.25f}));

TEST_F(CameraBrainTest, AnInterruptedBlendStartsFromThePictureAsItIs) {
    brain->defaultBlend = {CameraBlendDefinition::Style::Linear, 1.0f};
    MakeVirtualCamera("A", 10, {0.0f, 0.0f, 0.0f});
    test.RunFrames(1);
    VirtualCamera& b = MakeVirtualCamera("B", 20, {6.0f, 0.0f, 0.0f});
    test.RunFrames(30);
    const float reached = CameraPosition().x;
    EXPECT_NEAR(reached, 3.0f, 0.01f);
    // Dropping B below A's 10 reverses direction halfway. The new blend must start at x = 3, not
    // at B's own 6, or the picture would jump.
    b.Priority = 0;  // back to A
    test.RunFrames(1);
    EXPECT_NEAR(CameraPosition().x, reached * (1.0f - 1.0f / 60.0f), 0.01f);
    test.RunFrames(60);
    EXPECT_EQ(CameraPosition(), VECTOR3_ZERO);
}

TEST_F(CameraBrainTest, BlendRunsOnUnscaledTimeOnlyWhenAsked) {
    brain->defaultBlend = {CameraBlendDefinition::Style::Linear, 1.0f};
    MakeVirtualCamera("A", 10, {0.0f, 0.0f, 0.0f});
    test.RunFrames(1);
    Time::SetTimeScale(0.0f);
    MakeVirtualCamera("B", 20, {6.0f, 0.0f, 0.0f});
    test.RunFrames(30);
    EXPECT_EQ(CameraPosition(), VECTOR3_ZERO);
    brain->ignoreTimeScale = true;
    // Half of the 1 s blend gives x = 3. Had the 30 frozen frames counted, the camera would have
    // reached 6 by now.
    test.RunFrames(30);
    EXPECT_NEAR(CameraPosition().x, 3.0f, 0.01f);
}

// Moves its object in LateUpdate, as game code may.
class LateMover : public Component {
public:
    Vector3 step{0.0f};
    // The target's yaw of 90 degrees must not turn this step: three frames are expected to end at
    // (3, 0, 0), so Translate has to work along world axes.
    void LateUpdate() override { transform().Translate(step); }
};

struct FollowCase {
    FollowBindingMode mode;
    Vector3 expectedOffset;
};

class FollowTest : public CameraBrainTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(FollowTest, FollowOffsetAndLookAtSeeTargetsMovedInLateUpdate) {
    GameObject& target = GameObject::Create("Target");
    target.transform().SetRotation(Euler(0.0f, 90.0f, 0.0f));
    target.AddComponent<LateMover>().step = {1.0f, 0.0f, 0.0f};
    VirtualCamera& vcam = MakeVirtualCamera("Follower", 10, VECTOR3_ZERO);
    FollowOffsetBody& body = vcam.gameObject().AddComponent<FollowOffsetBody>();
    body.followOffset = {0.0f, 2.0f, -10.0f};
    body.bindingMode = GetParam().mode;
    vcam.Follow = Ref<Transform>(target.transform());
    vcam.LookAt = Ref<Transform>(target.transform());
    ASSERT_EQ(vcam.body(), &body);

    // The target moves 1 unit in each LateUpdate, so a brain that read it earlier in the frame
    // would trail by a full unit, far outside the 1e-4 tolerance.
    test.RunFrames(3);
    const Vector3 targetNow = target.transform().position();
    EXPECT_EQ(targetNow, Vector3(3.0f, 0.0f, 0.0f));
    const Vector3 expected = targetNow + GetParam().expectedOffset;
    EXPECT_NEAR(Distance(CameraPosition(), expected), 0.0f, 1e-4f);
    EXPECT_NEAR(Distance(vcam.transform().position(), expected), 0.0f, 1e-4f);
    EXPECT_NEAR(Angle(camera->transform().forward(), targetNow - expected), 0.0f, 0.01f);
}

// LockToTarget turns the offset with the target: a yaw of 90 degrees takes +z to +x, so (0, 2,
// -10) becomes (-10, 2, 0). WorldSpace leaves it as it is.
INSTANTIATE_TEST_SUITE_P(Modes, FollowTest,
                         ::testing::Values(FollowCase{FollowBindingMode::WorldSpace, {0.0f, 2.0f, -10.0f}},
                                           FollowCase{FollowBindingMode::LockToTarget,
                                                      {-10.0f, 2.0f, 0.0f}}));

TEST_F(CameraBrainTest, ImpulseShakesAndFadesToNothing) {
    MakeVirtualCamera("View", 10, {0.0f, 5.0f, 0.0f});
    GameObject& shaker = GameObject::Create("Shaker");
    ImpulseSource& source = shaker.AddComponent<ImpulseSource>();
    source.duration = 0.4f;
    test.RunFrames(1);
    ASSERT_EQ(CameraPosition(), Vector3(0.0f, 5.0f, 0.0f));

    source.GenerateImpulse(2.0f);  // along (0, -2, 0)
    float earlyPeak = 0.0f, latePeak = 0.0f;
    for (int frame = 0; frame < 24; ++frame) {  // 0.4 s
        test.RunFrames(1);
        const Vector3 offset = CameraPosition() - Vector3(0.0f, 5.0f, 0.0f);
        EXPECT_FLOAT_EQ(offset.x, 0.0f);
        EXPECT_LE(std::fabs(offset.y), 2.0f);
        // Splits the 24 frames into halves of 0.2 s, so fading shows as a smaller peak in the
        // second half.
        float& peak = frame < 12 ? earlyPeak : latePeak;
        peak = std::max(peak, std::fabs(offset.y));
    }
    EXPECT_GT(earlyPeak, 0.5f);
    EXPECT_LT(latePeak, earlyPeak);
    // Two frames past the duration leave room for rounding in the summed frame times; after them
    // the shake must be gone exactly.
    test.RunFrames(2);
    EXPECT_EQ(CameraPosition(), Vector3(0.0f, 5.0f, 0.0f));
}

}  // namespace
