#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

constexpr float STEP = 0.02f;
constexpr float GRAVITY = 9.81f;

class EnterCounter : public Component {
public:
    int enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
};

// A shot launched at (vx, vy) comes down where the ballistic formula puts it, within the distance
// of one fixed step, and enters a scaled box trigger waiting there exactly once.
TEST(ProjectileTest, LandsWhereTheBallisticFormulaSaysAndEntersTheTriggerOnce) {
    testing_support::TestWorld test;
    test.platform().SetFrameDeltaSeconds(STEP);
    const Vector3 launch{6.0f, 9.0f, 0.0f};
    const float flightTime = 2.0f * launch.y / GRAVITY;
    const float landingX = launch.x * flightTime;

    GameObject& area = GameObject::Create("Area");
    area.transform().SetPosition({landingX, -1.0f, 0.0f});
    area.transform().SetLocalScale({2.0f, 1.0f, 2.0f});
    BoxCollider& box = area.AddComponent<BoxCollider>();
    box.size = {1.0f, 1.2f, 1.0f};  // 2 x 1.2 x 2 after the scale; the top at y = -0.4
    box.isTrigger = true;
    EnterCounter& counter = area.AddComponent<EnterCounter>();

    GameObject& bullet = GameObject::Create("Bullet");
    Rigidbody& body = bullet.AddComponent<Rigidbody>();
    bullet.AddComponent<SphereCollider>().radius = 0.1f;
    body.velocity = launch;

    float landedX = NAN;
    for (int frame = 0; frame < 400 && std::isnan(landedX); ++frame) {
        test.RunFrames(1);
        if (body.position().y <= 0.0f) landedX = body.position().x;
    }
    ASSERT_FALSE(std::isnan(landedX));
    EXPECT_NEAR(landedX, landingX, launch.x * STEP);

    test.RunSeconds(0.5);  // falls through the area and out below it
    EXPECT_EQ(counter.enters, 1);
}

}  // namespace
