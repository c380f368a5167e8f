/*
 * Checks that gizmo shapes are recorded frame by frame in development builds and not at all in
 * others. Direct draw calls fill a pending list; running a frame adds the shapes of the drawer
 * component, publishes the result as the frame's commands and leaves the pending list empty. The
 * build flag is set first in both tests because it decides whether calls are recorded.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Gizmos.h"
#include "engine/render/IGizmoDrawer.h"
#include "engine/render/Mesh.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class MuzzleMarker : public Component, public IGizmoDrawer {
public:
    int draws = 0;
    void OnDrawGizmos() override {
        ++draws;
        EXPECT_EQ(Color::WHITE, Gizmos::color);  // reset before each drawer
        Gizmos::color = Color::RED;
        Gizmos::DrawSphere(transform().position(), 0.1f);
        Gizmos::DrawWireMesh(Mesh::Load("Cube"), transform().position());
    }
};

class GizmosTest : public ::testing::Test {
protected:
    testing_support::TestWorld test;
};

TEST_F(GizmosTest, DevelopmentBuildsRecordEachFramesShapesFromCallsAndDrawers) {
    test.platform().SetDevelopmentBuild(true);
    GameObject& object = GameObject::Create("Muzzle");
    object.transform().SetPosition({1, 2, 3});
    MuzzleMarker& marker = object.AddComponent<MuzzleMarker>();

    // Green is still set when the frame runs, so the white expected in OnDrawGizmos shows that the
    // colour is reset before the drawer is called.
    Gizmos::color = Color::GREEN;
    Gizmos::DrawLine({0, 0, 0}, {1, 0, 0});
    Gizmos::DrawRay({0, 1, 0}, {0, 2, 0});
    ASSERT_EQ(2u, Gizmos::PendingCommands().size());
    test.RunFrames(1);

    const std::vector<GizmoCommand>& frame = Gizmos::FrameCommands();
    // The two direct shapes come first, then the drawer's sphere and mesh: 2 + 2 = 4.
    ASSERT_EQ(4u, frame.size());
    EXPECT_EQ(GizmoShape::Line, frame[0].shape);
    EXPECT_EQ(Color::GREEN, frame[0].color);
    // A ray is kept by its end point: origin (0, 1, 0) plus direction (0, 2, 0) gives (0, 3, 0).
    EXPECT_EQ(Vector3(0, 3, 0), frame[1].to);
    EXPECT_EQ(GizmoShape::Sphere, frame[2].shape);
    EXPECT_EQ(Color::RED, frame[2].color);
    EXPECT_EQ(Vector3(1, 2, 3), frame[2].center);
    EXPECT_EQ(0.1f, frame[2].radius);
    EXPECT_EQ(GizmoShape::WireMesh, frame[3].shape);
    EXPECT_EQ("Cube", frame[3].mesh->name);
    EXPECT_TRUE(Gizmos::PendingCommands().empty());

    // The next frame replaces the list; a disabled drawer draws nothing.
    marker.SetEnabled(false);
    test.RunFrames(1);
    EXPECT_TRUE(Gizmos::FrameCommands().empty());
    EXPECT_EQ(1, marker.draws);
}

TEST_F(GizmosTest, OtherBuildsRecordNothingAndCallNoDrawer) {
    test.platform().SetDevelopmentBuild(false);
    MuzzleMarker& marker = GameObject::Create("Muzzle").AddComponent<MuzzleMarker>();
    Gizmos::DrawLine({0, 0, 0}, {1, 0, 0});
    Gizmos::DrawWireSphere({0, 0, 0}, 1);
    EXPECT_FALSE(Gizmos::IsRecording());
    EXPECT_TRUE(Gizmos::PendingCommands().empty());
    test.RunFrames(2);
    EXPECT_TRUE(Gizmos::FrameCommands().empty());
    EXPECT_EQ(0, marker.draws);
}

}  // namespace
