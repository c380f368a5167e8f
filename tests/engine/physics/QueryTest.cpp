/*
 * Runs overlap and raycast queries against colliders placed in a test world, with no frame run
 * between setup and query, so positions, scales and enabled states have to count at once. Hits are
 * compared by object name, and the overlap lists are expected in creation order. Layer names and
 * the global trigger flag are static state that would leak into later tests, so the fixture puts
 * both back after each one.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class QueryTest : public ::testing::Test {
protected:
    void SetUp() override { Layers::Define(8, "Units"); }
    void TearDown() override {
        Layers::ResetToDefaults();
        Physics::queriesHitTriggers = true;
    }

    // Leaves the radius at its default of 0.5, which the distances in the tests are worked out
    // from.
    SphereCollider& MakeSphere(const char* name, Vector3 position, int layer = 0, bool trigger = false) {
        GameObject& object = GameObject::Create(name);
        object.layer = layer;
        object.transform().SetPosition(position);
        SphereCollider& sphere = object.AddComponent<SphereCollider>();
        sphere.isTrigger = trigger;
        return sphere;
    }

    // Turns hits into names, so that a failed comparison prints objects instead of addresses.
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        for (Collider* c : colliders) names.push_back(c->gameObject().name);
        return names;
    }

    testing_support::TestWorld test;
};

TEST_F(QueryTest, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Units"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    // An unnamed layer and a number outside the range both give an empty name.
    EXPECT_EQ(LayerMask::LayerToName(9), "");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // The unknown name adds no bit: the mask is 16 + 256 = 272. Its lookup result of -1 must not
    // be used as a shift count.
    EXPECT_EQ(LayerMask::GetMask("Water", "Units", "Nope"), (1 << 4) | (1 << 8));

    // Built-in names stay; a name belongs to one layer.
    EXPECT_FALSE(Layers::Define(0, "Ground"));
    // Units already belongs to layer 8, so layer 9 may not take it; 32 lies past the last bit, 31,
    // of a 32-bit mask.
    EXPECT_FALSE(Layers::Define(9, "Units"));
    EXPECT_FALSE(Layers::Define(32, "Far"));
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), -1);
    EXPECT_TRUE(test.log().Contains("built in"));
}

TEST_F(QueryTest, OverlapSphereFiltersByLayerAndFillsUpToTheBuffer) {
    MakeSphere("Plain", {0.0f, 0.0f, 0.0f});
    MakeSphere("Unit1", {1.0f, 0.0f, 0.0f}, 8);
    MakeSphere("Water", {0.0f, 1.0f, 0.0f}, 4);
    MakeSphere("Unit2", {-1.0f, 0.0f, 0.0f}, 8);
    MakeSphere("FarUnit", {5.0f, 0.0f, 0.0f}, 8);

    std::array<Collider*, 8> buffer{};
    // A sphere of radius 0.5 is found when its centre lies within 1 + 0.5 of the origin: both
    // units at distance 1 are, the one at 5 is not. The plain and water spheres are in reach too
    // and drop out through the mask.
    const int units = Physics::OverlapSphereNonAlloc(VECTOR3_ZERO, 1.0f, buffer, LayerMask::GetMask("Units"));
    ASSERT_EQ(units, 2);
    EXPECT_EQ(buffer[0]->gameObject().name, "Unit1");
    EXPECT_EQ(buffer[1]->gameObject().name, "Unit2");

    EXPECT_EQ(Names(Physics::OverlapSphere(VECTOR3_ZERO, 1.0f)),
              (std::vector<std::string>{"Plain", "Unit1", "Water", "Unit2"}));

    Collider* small[2] = {};
    // Four colliders match but two fit, so the count returned is what was written and not what was
    // found. With capacity 0 the pointer may be null.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(VECTOR3_ZERO, 1.0f, small, 2), 2);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(VECTOR3_ZERO, 1.0f, nullptr, 0), 0);
}

// The global flag decides only under UseGlobal; Ignore and Collide override it, which is why two
// of the cases pair them with the opposite flag.
struct TriggerCase {
    bool globalHitsTriggers;
    QueryTriggerInteraction interaction;
    bool reportsTrigger;
};

// Deriving from QueryTest also brings its TearDown, which resets the global flag that each case
// overwrites.
class QueryTriggerTest : public QueryTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(QueryTriggerTest, TriggerInteractionDecidesWhetherTriggersCount) {
    const TriggerCase c = GetParam();
    Physics::queriesHitTriggers = c.globalHitsTriggers;
    MakeSphere("Solid", VECTOR3_ZERO);
    MakeSphere("Trigger", {0.5f, 0.0f, 0.0f}, 0, true);

    std::vector<Collider*> buffer(4);
    const int sphereHits = Physics::OverlapSphereNonAlloc(VECTOR3_ZERO, 1.0f, std::span(buffer),
                                                          Physics::ALL_LAYERS, c.interaction);
    const int boxHits = Physics::OverlapBoxNonAlloc(VECTOR3_ZERO, VECTOR3_ONE, std::span(buffer),
                                                    QUATERNION_IDENTITY, Physics::ALL_LAYERS, c.interaction);
    EXPECT_EQ(sphereHits, c.reportsTrigger ? 2 : 1);
    EXPECT_EQ(boxHits, c.reportsTrigger ? 2 : 1);
    RaycastHit hit;
    // The ray comes down at x = 0.5 and meets the top of the trigger sphere at y = 0.5, before it
    // could touch the solid one at y = 0. The collider is read only after a hit, as && stops at a
    // false left side.
    EXPECT_EQ(Physics::Raycast(Ray{{0.5f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, hit, 100.0f, Physics::ALL_LAYERS,
                               c.interaction) &&
                  hit.collider->isTrigger,
              c.reportsTrigger);
}

INSTANTIATE_TEST_SUITE_P(Cases, QueryTriggerTest,
                         ::testing::Values(TriggerCase{true, QueryTriggerInteraction::UseGlobal, true},
                                           TriggerCase{false, QueryTriggerInteraction::UseGlobal, false},
                                           TriggerCase{true, QueryTriggerInteraction::Ignore, false},
                                           TriggerCase{false, QueryTriggerInteraction::Collide, true}));

TEST_F(QueryTest, ShapesHonourWorldScaleRotationAndState) {
    // A sphere of radius 0.5 under a parent scaled by 3 (one axis negative) reaches 1.5.
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetLocalScale({1.0f, -3.0f, 1.0f});
    GameObject& child = GameObject::Create("Scaled", &parent.transform());
    child.AddComponent<SphereCollider>();
    // The sphere stays round and takes the largest absolute scale, so it reaches 0.5 * 3 = 1.5
    // along z as well, though z is unscaled. With the query radius the limit is 2.0, between 1.9
    // and 2.1.
    EXPECT_EQ(Physics::OverlapSphere({0.0f, 0.0f, 1.9f}, 0.5f).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere({0.0f, 0.0f, 2.1f}, 0.5f).size(), 0u);

    // A thin query box turned 90 degrees reaches a sphere it misses unturned.
    parent.transform().SetPosition({0.0f, 0.0f, 3.0f});
    const Vector3 thin{3.0f, 0.1f, 0.1f};
    // The sphere now spans z from 1.5 to 4.5. The extents are half sizes: unturned the box reaches
    // z = 0.1, and turned its long side reaches z = 3.
    EXPECT_EQ(Physics::OverlapBox(VECTOR3_ZERO, thin).size(), 0u);
    EXPECT_EQ(Physics::OverlapBox(VECTOR3_ZERO, thin, Euler(0.0f, 90.0f, 0.0f)).size(), 1u);

    // Box against box, turned 45 degrees: its corner reaches sqrt(2) / 2 further than its face.
    GameObject& crate = GameObject::Create("Crate");
    crate.transform().SetPosition({-5.0f, 0.0f, 0.0f});
    crate.transform().SetRotation(Euler(0.0f, 45.0f, 0.0f));
    crate.AddComponent<BoxCollider>();
    // The near face of the query box is 0.6 from the crate's centre, then 0.72; the turned corner
    // reaches about 0.707. An unturned crate would reach 0.5 and be missed both times.
    EXPECT_EQ(Physics::OverlapBox({-5.0f + 0.6f + 0.1f, 0.0f, 0.0f}, {0.1f, 0.1f, 0.1f}).size(), 1u);
    EXPECT_EQ(Physics::OverlapBox({-5.0f + 0.72f + 0.1f, 0.0f, 0.0f}, {0.1f, 0.1f, 0.1f}).size(), 0u);

    // Disabled colliders and inactive objects take no part.
    crate.GetComponent<BoxCollider>()->SetEnabled(false);
    // The collider sits on the child, so this also shows that an inactive parent takes its
    // children out of queries.
    parent.SetActive(false);
    EXPECT_TRUE(Physics::OverlapSphere(VECTOR3_ZERO, 100.0f).empty());
}

TEST_F(QueryTest, RaycastReportsTheNearestEntryPoint) {
    MakeSphere("Far", {0.0f, 0.0f, 10.0f});
    GameObject& box = GameObject::Create("Near");
    box.transform().SetPosition({0.0f, 0.0f, 5.0f});
    box.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    box.AddComponent<BoxCollider>();
    MakeSphere("Ignored", {0.0f, 0.0f, 2.0f}, LayerMask::NameToLayer("Ignore Raycast"));

    RaycastHit hit;
    // The direction has length 3, yet the distance is in world units: the box of size 2 centred at
    // z = 5 begins at z = 4. The default mask leaves out the nearer Ignore Raycast sphere.
    ASSERT_TRUE(Physics::Raycast(VECTOR3_ZERO, {0.0f, 0.0f, 3.0f}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Near");
    EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
    EXPECT_NEAR(hit.point.z, 4.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);

    EXPECT_FALSE(Physics::Raycast(Ray{VECTOR3_ZERO, VECTOR3_FORWARD}, 3.9f));
    // Starting inside a shape does not hit it: from inside the box the sphere comes first.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 0.0f, 5.0f), VECTOR3_FORWARD, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Far");
    // The far sphere begins at 10 - 0.5 = 9.5, which is 4.5 from the start at z = 5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    // The ignored layer is there for explicit masks.
    ASSERT_TRUE(Physics::Raycast(VECTOR3_ZERO, VECTOR3_FORWARD, hit, 100.0f, Physics::ALL_LAYERS));
    EXPECT_EQ(hit.collider->gameObject().name, "Ignored");
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
}

}  // namespace
