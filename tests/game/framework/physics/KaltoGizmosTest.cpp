/*
 * Checks what the KaltoGizmos drawing helpers record by reading the list of pending gizmo commands
 * instead of a picture. The fixture turns the development build on, because the helpers record
 * nothing outside one, and sets up a marker transform for them to draw at. Commands pile up within
 * a test, so later checks count on from the earlier ones. The current gizmo colour and the
 * registered meshes are static state, which the tests put back when they are done.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/VectorMath.h"
#include "engine/render/GizmoCommand.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Mesh.h"
#include "game/framework/physics/KaltoGizmos.h"
#include "tests/support/TestWorld.h"
#include "tests/support/Matchers.h"

namespace game {
namespace {

using testing_support::ExpectNear;

class KaltoGizmosTest : public ::testing::Test {
protected:
    void SetUp() override {
        test.platform().SetDevelopmentBuild(true);
        engine::GameObject& object = engine::GameObject::Create("Marker");
        object.transform().SetPosition({1, 2, 3});
        // Turned about all three axes, so a helper that used world axes or mixed up two of the
        // marker's own would be caught.
        object.transform().SetRotation(engine::Euler(30, 60, 10));
        marker = &object.transform();
    }
    // The colour is shared by all tests and some leave it yellow or cyan.
    void TearDown() override { engine::Gizmos::color = engine::Color::WHITE; }

    // Returns the live list, not a copy: a reference held by a test sees later draws too, but a
    // reference to one element may not survive them.
    static const std::vector<engine::GizmoCommand>& Recorded() { return engine::Gizmos::PendingCommands(); }

    testing_support::TestWorld test;
    engine::Transform* marker = nullptr;
};

TEST_F(KaltoGizmosTest, OutsideDevelopmentBuildsNothingIsRecordedOrLoaded) {
    test.platform().SetDevelopmentBuild(false);
    KaltoGizmos::DrawMesh(GizmoMesh::Prism, marker, engine::VECTOR3_ONE);
    KaltoGizmos::DrawTransformHandles(marker, engine::VECTOR3_ONE);
    KaltoGizmos::DrawWireCircle(marker, 1.0f, 12);
    KaltoGizmos::DrawParabola({0, 0, 0}, {4, 0, 0}, 2.0f, 8);
    KaltoGizmos::DrawTransformGizmo(marker, 0.2f, 1.0f);
    // Running a frame lets the test look at the frame's own commands as well, where anything
    // recorded above would turn up.
    test.RunFrames(1);
    EXPECT_TRUE(engine::Gizmos::FrameCommands().empty());
    // A failed mesh lookup logs its path, as the next test shows, so the missing text means that
    // no lookup was tried.
    EXPECT_FALSE(test.log().Contains("GizmoMesh/"));
}

TEST_F(KaltoGizmosTest, AMissingMeshIsLookedForOnceAndDrawsNothing) {
    EXPECT_EQ(KaltoGizmos::GetGizmoMesh(GizmoMesh::Question), nullptr);
    KaltoGizmos::DrawMesh(GizmoMesh::Question, {0, 0, 0}, engine::QUATERNION_IDENTITY, engine::VECTOR3_ONE);
    EXPECT_EQ(KaltoGizmos::GetGizmoMesh(GizmoMesh::Question), nullptr);
    // Two lookups and one draw asked for the mesh but the miss is logged once, so an empty result
    // is remembered too.
    EXPECT_EQ(test.log().CountContaining("GizmoMesh/Question"), 1);
    EXPECT_TRUE(Recorded().empty());
}

TEST_F(KaltoGizmosTest, MeshesDrawAtAPoseAndTransformHandlesFollowTheTransformsAxes) {
    auto arrow = std::make_shared<engine::Mesh>("Arrow");
    engine::Mesh::Register("GizmoMesh/Arrow", arrow);
    EXPECT_EQ(KaltoGizmos::GetGizmoMesh(GizmoMesh::Arrow), arrow);

    KaltoGizmos::DrawMesh(GizmoMesh::Arrow, marker, {2, 2, 2});
    ASSERT_EQ(Recorded().size(), 1u);
    EXPECT_EQ(Recorded()[0].shape, engine::GizmoShape::Mesh);
    EXPECT_EQ(Recorded()[0].mesh, arrow);
    EXPECT_EQ(Recorded()[0].center, marker->position());
    EXPECT_EQ(Recorded()[0].size, engine::Vector3(2, 2, 2));

    engine::Gizmos::color = engine::Color::YELLOW;
    KaltoGizmos::DrawTransformHandles(marker, engine::VECTOR3_ONE);
    KaltoGizmos::DrawTransformHandles(nullptr, engine::VECTOR3_ONE);
    KaltoGizmos::DrawMesh(GizmoMesh::Arrow, nullptr, engine::VECTOR3_ONE);
    EXPECT_EQ(engine::Gizmos::color, engine::Color::YELLOW);
    // One mesh from before plus three handles. The two calls with a null transform add nothing.
    ASSERT_EQ(Recorded().size(), 4u);

    // The arrow mesh points along +z: blue along forward, green along up, red along right.
    const engine::Color colors[] = {engine::Color::BLUE, engine::Color::GREEN, engine::Color::RED};
    const engine::Vector3 axes[] = {marker->forward(), marker->up(), marker->right()};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const engine::GizmoCommand& handle = Recorded()[1 + i];
        EXPECT_EQ(handle.color, colors[i]);
        EXPECT_EQ(handle.center, marker->position());
        // Turning +z by the recorded rotation gives the direction in which the arrow is drawn,
        // which must be the marker's axis for that colour.
        ExpectNear(handle.rotation * engine::VECTOR3_FORWARD, axes[i]);
    }
    // The registry outlasts the test, so the entry is set back to null.
    engine::Mesh::Register("GizmoMesh/Arrow", nullptr);
}

TEST_F(KaltoGizmosTest, WireCircleIsAClosedRingAcrossTheRotatedUpAxis) {
    const engine::Vector3 centre{1, 2, 3};
    const engine::Quaternion rotation = engine::Euler(90, 0, 0);
    const engine::Vector3 axis = rotation * engine::VECTOR3_UP;
    KaltoGizmos::DrawWireCircle(centre, rotation, 2.0f, 6);

    const auto& lines = Recorded();
    ASSERT_EQ(lines.size(), 6u);
    // The ring starts on the local +z side, at one radius from the centre.
    ExpectNear(lines[0].from, centre + rotation * engine::Vector3(0, 0, 2));
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(engine::Distance(lines[i].from, centre), 2.0f, 1e-4f);
        // No part of the offset may lie along the turned up axis, which keeps the ring flat in the
        // plane across it.
        EXPECT_NEAR(engine::Dot(lines[i].from - centre, axis), 0.0f, 1e-4f);
        // Six points on a circle of radius 2 are 2 * 2 * sin(30 degrees) = 2 apart.
        EXPECT_NEAR(engine::Distance(lines[i].from, lines[i].to), 2.0f, 1e-4f);  // a hexagon's side
        // The index wraps, so the last line must end where the first begins.
        ExpectNear(lines[i].to, lines[(i + 1) % lines.size()].from);
    }

    // Zero segments and a null transform both draw nothing, so the count stays at six.
    KaltoGizmos::DrawWireCircle(centre, rotation, 2.0f, 0);
    KaltoGizmos::DrawWireCircle(nullptr, 2.0f, 6);
    EXPECT_EQ(Recorded().size(), 6u);
}

TEST_F(KaltoGizmosTest, ParabolaIsAPolylineFromStartClosedOntoTheEnd) {
    const engine::Vector3 start{0, 0, 0}, end{4, 0, 0};
    KaltoGizmos::DrawParabola(start, end, 2.0f, 1);
    // One segment gives two lines: one from the start to the first point, which is the start
    // itself, and a closing one to the end.
    ASSERT_EQ(Recorded().size(), 2u);
    EXPECT_EQ(Recorded()[0].from, start);
    EXPECT_EQ(Recorded()[0].to, start);  // the first line has no length
    EXPECT_EQ(Recorded()[1].from, start);
    EXPECT_EQ(Recorded()[1].to, end);

    KaltoGizmos::DrawParabola(start, end, 2.0f, 4);
    // Four segments add five lines to the two already there, which is why the loop below reads
    // from index 2.
    ASSERT_EQ(Recorded().size(), 7u);
    // The points lie at t = 0, 0.25, 0.5 and 0.75 with y = 4t(1 - t), so an argument of 2 puts the
    // top at 1. The end is joined on as given, not computed.
    const std::vector<engine::Vector3> points{start, start, {1, 0.75f, 0}, {2, 1, 0}, {3, 0.75f, 0}, end};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(Recorded()[2 + i].from, points[i]);
        ExpectNear(Recorded()[2 + i].to, points[i + 1]);
    }
}

TEST_F(KaltoGizmosTest, TransformGizmoIsASphereAndAForwardRay) {
    engine::Gizmos::color = engine::Color::CYAN;
    KaltoGizmos::DrawTransformGizmo(marker, 0.2f, 3.0f);
    KaltoGizmos::DrawTransformGizmo(nullptr, 0.2f, 3.0f);
    // Only the first call counts, with one sphere and one line. The null transform adds neither.
    ASSERT_EQ(Recorded().size(), 2u);
    EXPECT_EQ(Recorded()[0].shape, engine::GizmoShape::Sphere);
    EXPECT_EQ(Recorded()[0].center, marker->position());
    EXPECT_FLOAT_EQ(Recorded()[0].radius, 0.2f);
    EXPECT_EQ(Recorded()[1].shape, engine::GizmoShape::Line);
    EXPECT_EQ(Recorded()[1].color, engine::Color::CYAN);
    // The ray is stored as a line, so its length of 3 shows up in the end point.
    ExpectNear(Recorded()[1].to, marker->position() + marker->forward() * 3.0f);
}

}  // namespace
}  // namespace game
