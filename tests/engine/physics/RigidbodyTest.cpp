/*
 * Steps rigidbodies through a test world and compares velocity and position with values worked out
 * by hand. Gravity and continuous forces act during a step, impulses and velocity changes act at
 * once, and kinematic or inactive bodies ignore what would otherwise move them. Gravity is static
 * state that some tests overwrite, so the fixture restores it after each one.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Has to match the engine's fixed step, or frames and steps would no longer pair up.
constexpr float STEP = 0.02f;

class RigidbodyTest : public ::testing::Test {
protected:
    // One fixed step per frame, so step counts are frame counts.
    void SetUp() override { test.platform().SetFrameDeltaSeconds(STEP); }
    void TearDown() override { Physics::gravity = Vector3(0.0f, -9.81f, 0.0f); }

    Rigidbody& MakeBody(const char* name, Vector3 position) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        return object.AddComponent<Rigidbody>();
    }

    testing_support::TestWorld test;
};

TEST_F(RigidbodyTest, GravityAndVelocityIntegrateOncePerFixedStep) {
    Rigidbody& body = MakeBody("Falling", {0.0f, 10.0f, 0.0f});
    body.velocity = {1.0f, 0.0f, 0.0f};
    const int steps = 50;
    test.RunFrames(steps);

    // Velocity first, then position: y_N = y_0 + g dt^2 N (N + 1) / 2.
    const float g = -9.81f;
    EXPECT_NEAR(body.velocity.y, g * STEP * steps, 1e-4f);
    // The drop is 9.81 * 0.0004 * 1275, about 5.003, so y ends near 4.997. Moving before updating
    // velocity would use N (N - 1) / 2 = 1225 and end near 5.193, far outside the tolerance.
    EXPECT_NEAR(body.position().y, 10.0f + g * STEP * STEP * steps * (steps + 1) / 2.0f, 1e-4f);
    EXPECT_NEAR(body.position().x, STEP * steps, 1e-5f);
    EXPECT_FLOAT_EQ(body.position().z, 0.0f);
}

TEST_F(RigidbodyTest, GravityIsSettableAndHonoursUseGravity) {
    Physics::gravity = {0.0f, 0.0f, 2.0f};
    Rigidbody& pulled = MakeBody("Pulled", VECTOR3_ZERO);
    Rigidbody& floating = MakeBody("Floating", VECTOR3_ZERO);
    floating.useGravity = false;
    test.RunFrames(10);
    EXPECT_NEAR(pulled.velocity.z, 2.0f * STEP * 10, 1e-5f);
    EXPECT_EQ(floating.velocity, VECTOR3_ZERO);
    EXPECT_EQ(floating.position(), VECTOR3_ZERO);
}

TEST_F(RigidbodyTest, KinematicBodiesMoveOnlyThroughMovePosition) {
    Rigidbody& body = MakeBody("Kinematic", {1.0f, 2.0f, 3.0f});
    body.isKinematic = true;
    body.velocity = {5.0f, 0.0f, 0.0f};
    // Either the velocity or the impulse would shift a dynamic body; the velocity alone would
    // carry it 5 * 0.02 * 5 = 0.5 along x.
    body.AddForce({0.0f, 100.0f, 0.0f}, ForceMode::Impulse);
    test.RunFrames(5);
    EXPECT_EQ(body.position(), Vector3(1.0f, 2.0f, 3.0f));

    body.MovePosition({4.0f, 4.0f, 4.0f});
    EXPECT_EQ(body.position(), Vector3(1.0f, 2.0f, 3.0f));  // waits for the step
    test.RunFrames(1);
    EXPECT_EQ(body.position(), Vector3(4.0f, 4.0f, 4.0f));
    // The move is used up by one step and leaves no motion behind.
    test.RunFrames(3);
    EXPECT_EQ(body.position(), Vector3(4.0f, 4.0f, 4.0f));
}

TEST_F(RigidbodyTest, ForceModesScaleByMassAndTime) {
    Physics::gravity = VECTOR3_ZERO;
    Rigidbody& body = MakeBody("Body", VECTOR3_ZERO);
    body.mass = 2.0f;

    body.AddForce({4.0f, 0.0f, 0.0f}, ForceMode::Impulse);
    // No frame has run yet: the impulse is divided by mass at once, 4 / 2 = 2, while the velocity
    // change below ignores mass.
    EXPECT_EQ(body.velocity, Vector3(2.0f, 0.0f, 0.0f));
    body.AddForce({0.0f, 3.0f, 0.0f}, ForceMode::VelocityChange);
    EXPECT_EQ(body.velocity, Vector3(2.0f, 3.0f, 0.0f));

    // Continuous modes act over the next step only.
    body.AddForce({0.0f, 0.0f, 100.0f}, ForceMode::Force);
    body.AddForce({0.0f, 0.0f, 10.0f}, ForceMode::Acceleration);
    // The second frame must add nothing: one step gives (50 + 10) * 0.02 = 1.2, and forces that
    // stayed on would give 2.4.
    test.RunFrames(2);
    EXPECT_NEAR(body.velocity.z, (100.0f / 2.0f + 10.0f) * STEP, 1e-5f);
}

TEST_F(RigidbodyTest, InactiveBodiesDoNotMove) {
    Rigidbody& body = MakeBody("Parked", {0.0f, 5.0f, 0.0f});
    body.gameObject().SetActive(false);
    test.RunFrames(10);
    EXPECT_EQ(body.position(), Vector3(0.0f, 5.0f, 0.0f));
    body.gameObject().SetActive(true);
    test.RunFrames(1);
    EXPECT_LT(body.position().y, 5.0f);
}

}  // namespace
