/*
 * Checks how a Transform combines its local values with those of its parent, and how reparenting
 * and sibling order behave. Each test builds a small hierarchy in its own TestWorld and compares
 * the results with values worked out by hand. No frame is run, so changes must be visible as soon
 * as a call returns.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/VectorMath.h"
#include "tests/support/TestWorld.h"
#include "tests/support/Matchers.h"

using namespace engine;

namespace {

using testing_support::ExpectNear;

TEST(TransformTest, ComposesParentPositionRotationAndScale) {
    testing_support::TestWorld test;
    Transform& parent = GameObject::Create("Parent").transform();
    parent.SetPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = GameObject::Create("Child", &parent).transform();
    child.SetLocalPosition({0, 0, 1});

    ExpectNear(child.position(), {12, 0, 0});  // +z turned toward +x by the yaw, doubled
    // The yaw leaves y alone, so scale and offset remain: 1 * 2 = 2 on y, with the parent's 10 on
    // x.
    ExpectNear(parent.TransformPoint({0, 1, 0}), {10, 2, 0});
    ExpectNear(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(child.lossyScale(), {2, 2, 2});

    // A world position is turned back into a local one: (10, 4, 0) less the parent's (10, 0, 0) is
    // (0, 4, 0), halved by the scale to (0, 2, 0).
    child.SetPosition({10, 4, 0});
    ExpectNear(child.localPosition(), {0, 2, 0});
}

TEST(TransformTest, SetParentKeepsWorldPlacementUnlessAskedNotTo) {
    testing_support::TestWorld test;
    Transform& a = GameObject::Create("A").transform();
    a.SetPosition({5, 0, 0});
    Transform& b = GameObject::Create("B").transform();
    b.SetPosition({1, 1, 1});
    b.SetParent(&a);
    ExpectNear(b.position(), {1, 1, 1});
    ExpectNear(b.localPosition(), {-4, 1, 1});
    // With false the local values stay, so (-4, 1, 1) becomes the world position once there is no
    // parent.
    b.SetParent(nullptr, false);
    ExpectNear(b.position(), {-4, 1, 1});
    EXPECT_EQ(test.world().activeScene().rootCount(), 2);
}

TEST(TransformTest, SiblingIndexIsChildOrder) {
    testing_support::TestWorld test;
    Transform& parent = GameObject::Create("Parent").transform();
    GameObject& first = GameObject::Create("First", &parent);
    GameObject& second = GameObject::Create("Second", &parent);
    GameObject& third = GameObject::Create("Third", &parent);
    // The order becomes Third, First, Second; SetAsLastSibling below turns it into Third, Second,
    // First.
    third.transform().SetAsFirstSibling();
    EXPECT_EQ(parent.GetChild(0).GetName(), "Third");
    EXPECT_EQ(first.transform().GetSiblingIndex(), 1);
    first.transform().SetAsLastSibling();
    EXPECT_EQ(parent.GetChild(1).GetName(), "Second");
    EXPECT_EQ(second.transform().GetSiblingIndex(), 1);
    EXPECT_EQ(parent.Find("First"), &first.transform());
}

TEST(TransformTest, RefusesACycle) {
    testing_support::TestWorld test;
    Transform& parent = GameObject::Create("Parent").transform();
    Transform& child = GameObject::Create("Child", &parent).transform();
    // This would make the parent its own ancestor, and a walk up the hierarchy would never end.
    // The call must log and leave it a root.
    parent.SetParent(&child);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_TRUE(test.log().Contains("own descendant"));
}

}  // namespace
