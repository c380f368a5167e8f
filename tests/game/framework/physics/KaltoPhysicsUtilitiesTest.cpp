/*
 * Exercises sphere and box overlap queries that report colliders, or components reached through
 * them. A test places small sphere colliders in a fresh TestWorld, sets the query's public fields,
 * runs it and compares names or component pointers with an expected order. One query object is
 * often reused with changed settings, so each later check depends on the fields left by the
 * earlier ones. The results are views, and they are copied into vectors or checked at once before
 * the next query. The trigger test also changes a global physics flag, which the fixture puts back
 * after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/framework/physics/KaltoPhysicsUtilities.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using Overlappers = KaltoPhysicsUtilities;

// Carries no data. The component lookups are judged by which Unit they return, so its address is
// enough.
class Unit : public engine::Component {};

// Layers are bit positions, not masks: a query selects this one with 1 << UNITS, which is 256.
constexpr int UNITS = 8;
constexpr int PROPS = 9;

class KaltoPhysicsUtilitiesTest : public ::testing::Test {
protected:
    // The flag is static and outlives the fixture, so a test that leaves it false would change the
    // trigger hits of whatever runs next.
    void TearDown() override { engine::Physics::queriesHitTriggers = true; }

    // With the radius fixed at 0.25, a sphere query of radius r reaches colliders whose centre
    // lies up to r + 0.25 away. Positions in the tests stay well clear of that edge.
    engine::SphereCollider& MakeCollider(const std::string& name, engine::Vector3 position, int layer = UNITS,
                                         bool isTrigger = false, engine::Transform* parent = nullptr) {
        engine::GameObject& object = engine::GameObject::Create(name, parent);
        object.layer = layer;
        object.transform().SetPosition(position);
        auto& collider = object.AddComponent<engine::SphereCollider>();
        collider.radius = 0.25f;
        collider.isTrigger = isTrigger;
        return collider;
    }

    // Copies the names out, so the result stays valid when a later query replaces the hits. The
    // order of the hits is kept, since the tests compare it.
    static std::vector<std::string> Names(std::span<engine::Collider* const> hits) {
        std::vector<std::string> names;
        for (const engine::Collider* hit : hits) names.push_back(hit->gameObject().name);
        return names;
    }

    testing_support::TestWorld test;
    Overlappers::SphereOverlapper sphere;
};

TEST_F(KaltoPhysicsUtilitiesTest, SphereHitsWithinTheMaskComeNearestFirstWhenAsked) {
    MakeCollider("Far", {3, 0, 0});
    MakeCollider("Near", {0, 0, -1});
    MakeCollider("Middle", {0, 2, 0});
    MakeCollider("Prop", {0.5f, 0, 0}, PROPS);
    MakeCollider("Outside", {6, 0, 0});
    sphere.radius = 4.0f;
    sphere.mask = 1 << UNITS;

    // Unsorted hits are expected in creation order. Prop is dropped by the mask, and Outside by
    // distance: its nearest point is 5.75 from the centre, beyond the radius of 4.
    EXPECT_EQ(Names(sphere.GetOverlappingColliders()), (std::vector<std::string>{"Far", "Near", "Middle"}));

    sphere.sortByDistance = true;
    // Distances from the origin are 1, 2 and 3, so sorting changes the order seen above.
    EXPECT_EQ(Names(sphere.GetOverlappingColliders()), (std::vector<std::string>{"Near", "Middle", "Far"}));

    // Distances are measured from the query's centre.
    sphere.center = {2, 1.5f, 0};
    // From the new centre Far is about 1.80 away, Middle 2.06 and Near 2.69, which nearly reverses
    // the order around the origin. Outside is about 4.27 away and stays out of reach.
    sphere.radius = 3.0f;
    EXPECT_EQ(Names(sphere.GetOverlappingColliders()), (std::vector<std::string>{"Far", "Middle", "Near"}));

    std::vector<std::string> processed;
    // The callback form has to visit the same hits in the same sorted order as the view.
    sphere.FindAndProcessOverlappedColliders(
        [&](engine::Collider& hit) { processed.push_back(hit.gameObject().name); });
    EXPECT_EQ(processed, (std::vector<std::string>{"Far", "Middle", "Near"}));

    // Both layer bits are set, 256 + 512 = 768. Prop now counts and, at 0.5 from the centre, comes
    // first.
    sphere.mask = (1 << UNITS) | (1 << PROPS);
    sphere.center = {0, 0, 0};
    sphere.radius = 4.0f;
    EXPECT_EQ(Names(sphere.GetOverlappingColliders()),
              (std::vector<std::string>{"Prop", "Near", "Middle", "Far"}));
}

TEST_F(KaltoPhysicsUtilitiesTest, TriggerInteractionDecidesWhetherTriggersAreHit) {
    MakeCollider("Solid", {1, 0, 0});
    MakeCollider("Trigger", {0, 1, 0}, UNITS, true);
    struct Case {
        engine::QueryTriggerInteraction interaction;
        bool globalHitsTriggers;
        std::vector<std::string> expected;
    };
    // Ignore and Collide are each paired with the global value that would give the opposite
    // result, which proves that they override it. UseGlobal is tried with both values, since there
    // the global flag decides.
    const std::vector<Case> cases{
        {engine::QueryTriggerInteraction::Ignore, true, {"Solid"}},
        {engine::QueryTriggerInteraction::Collide, false, {"Solid", "Trigger"}},
        {engine::QueryTriggerInteraction::UseGlobal, true, {"Solid", "Trigger"}},
        {engine::QueryTriggerInteraction::UseGlobal, false, {"Solid"}},
    };
    sphere.radius = 2.0f;
    for (const Case& c : cases) {
        // Prints the interaction with a failure. The two UseGlobal rows share a number, so the
        // expected names tell them apart.
        SCOPED_TRACE(static_cast<int>(c.interaction));
        engine::Physics::queriesHitTriggers = c.globalHitsTriggers;
        sphere.triggerInteraction = c.interaction;
        EXPECT_EQ(Names(sphere.GetOverlappingColliders()), c.expected);
    }
}

TEST_F(KaltoPhysicsUtilitiesTest, BoxHitsFollowItsOrientation) {
    MakeCollider("AlongZ", {0, 0, 2.5f});
    MakeCollider("AlongX", {2.5f, 0, 0});
    Overlappers::BoxOverlapper box;
    // The long side runs along x: AlongX at 2.5 is within 3, while AlongZ starts at z = 2.25,
    // beyond the half extent of 0.5.
    box.halfExtents = {3.0f, 0.5f, 0.5f};
    EXPECT_EQ(Names(box.GetOverlappingColliders()), (std::vector<std::string>{"AlongX"}));

    // A quarter turn about y swings the long side onto z, so the two colliders change places.
    box.orientation = engine::Euler(0, 90, 0);
    EXPECT_EQ(Names(box.GetOverlappingColliders()), (std::vector<std::string>{"AlongZ"}));
}

TEST_F(KaltoPhysicsUtilitiesTest, HitsStopAtTheBufferSize) {
    // Six more colliders than the buffer holds, packed 0.001 apart so that distance is not what
    // limits the count.
    for (int i = 0; i < Overlappers::BUFFER_SIZE + 6; ++i) MakeCollider("C", {0, 0, 0.001f * float(i)});
    sphere.radius = 2.0f;
    sphere.sortByDistance = true;
    // Just the count is checked. Which colliders are kept when the buffer is full is left open
    // here.
    EXPECT_EQ(sphere.GetOverlappingColliders().size(), size_t(Overlappers::BUFFER_SIZE));
    // Every collider here has its own SphereCollider, so the component lookup fills up to the same
    // limit.
    EXPECT_EQ(sphere.GetOverlappingComponents<engine::SphereCollider>(false).size(),
              size_t(Overlappers::BUFFER_SIZE));
}

TEST_F(KaltoPhysicsUtilitiesTest, NoHitsGiveEmptyViews) {
    // The sphere keeps its default radius in this test, which therefore has to stay below 9.75.
    MakeCollider("Away", {10, 0, 0});
    sphere.sortByDistance = true;
    EXPECT_TRUE(sphere.GetOverlappingColliders().empty());
    EXPECT_TRUE(sphere.GetOverlappingComponents<Unit>(false).empty());
    int calls = 0;
    // The callback must not run at all when there are no hits, even with the rigidbody lookup
    // switched on.
    sphere.FindAndProcessOverlappedComponents<Unit>([&](Unit&) { ++calls; }, true);
    EXPECT_EQ(calls, 0);
}

TEST_F(KaltoPhysicsUtilitiesTest, ComponentsComeFromTheColliderOrItsRigidbodyInHitOrder) {
    // A squad body with two hit boxes below it, a loose unit, and a bare collider.
    engine::GameObject& squad = engine::GameObject::Create("Squad");
    squad.AddComponent<engine::Rigidbody>().useGravity = false;
    Unit& squadUnit = squad.AddComponent<Unit>();
    // The hit boxes have no Unit of their own. It sits beside the Rigidbody on their parent, so it
    // can be reached only through the body.
    MakeCollider("HitboxA", {0, 0, 2}, UNITS, false, &squad.transform());
    MakeCollider("HitboxB", {0, 0, 3}, UNITS, false, &squad.transform());
    engine::SphereCollider& loose = MakeCollider("Loose", {0, 0, 1});
    Unit& looseUnit = loose.gameObject().AddComponent<Unit>();
    MakeCollider("Bare", {0, 0, 0.5f});
    sphere.radius = 5.0f;
    sphere.sortByDistance = true;

    // Sorted hits are Bare 0.5, Loose 1, HitboxA 2 and HitboxB 3. With true the Unit is looked up
    // on the collider's rigidbody: Bare and Loose have no body and give nothing, even though Loose
    // carries a Unit. The squad appears twice because hits are not merged per component.
    std::span<Unit* const> viaBodies = sphere.GetOverlappingComponents<Unit>(true);
    EXPECT_EQ(std::vector<Unit*>(viaBodies.begin(), viaBodies.end()),
              (std::vector<Unit*>{&squadUnit, &squadUnit}));

    // With false only the collider's own object is searched, so the hit boxes drop out and Loose
    // counts.
    std::span<Unit* const> onColliders = sphere.GetOverlappingComponents<Unit>(false);
    EXPECT_EQ(std::vector<Unit*>(onColliders.begin(), onColliders.end()), (std::vector<Unit*>{&looseUnit}));

    std::vector<Unit*> processed;
    // Callbacks also run once per hit, so code that applies an effect here would reach the squad
    // twice.
    sphere.FindAndProcessOverlappedComponents<Unit>([&](Unit& unit) { processed.push_back(&unit); }, true);
    EXPECT_EQ(processed, (std::vector<Unit*>{&squadUnit, &squadUnit}));
    processed.clear();
    sphere.FindAndProcessOverlappedComponents<Unit>([&](Unit& unit) { processed.push_back(&unit); }, false);
    EXPECT_EQ(processed, (std::vector<Unit*>{&looseUnit}));
}

}  // namespace
}  // namespace game
