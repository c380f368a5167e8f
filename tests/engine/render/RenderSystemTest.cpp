/*
 * Checks what is drawn and in which order, along with the geometry behind it. The render system
 * keeps track of the renderers and returns, for a given camera, those to draw, filtered and
 * sorted; the cameras themselves are listed by depth. The remaining tests cover meshes found by
 * name, bounds that follow the transform, line points, and trails that grow and fade as frames
 * run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class RenderSystemTest : public ::testing::Test {
protected:
    SpriteRenderer& MakeSprite(const std::string& name, float z, int order = 0, int queue = 2000) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition({0, 0, z});
        SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
        sprite.sortingOrder = order;
        // Each sprite gets a material of its own because the queue is stored on the material; a
        // shared one would give all its users the same queue.
        auto material = std::make_shared<Material>("Sprite", name);
        material->renderQueue = queue;
        sprite.SetSharedMaterial(material);
        return sprite;
    }
    RenderSystem& system() { return test.world().GetSystem<RenderSystem>(); }
    testing_support::TestWorld test;
};

TEST_F(RenderSystemTest, DrawListSortsByQueueThenOrderThenFarthestFirstAndSkipsWhatIsNotDrawn) {
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    SpriteRenderer& nearOpaque = MakeSprite("nearOpaque", 2);
    SpriteRenderer& farOpaque = MakeSprite("farOpaque", 9);
    SpriteRenderer& overlay = MakeSprite("overlay", 20, -5, 3000);
    SpriteRenderer& ordered = MakeSprite("ordered", 1, 3);
    SpriteRenderer& disabled = MakeSprite("disabled", 4);
    disabled.SetEnabled(false);
    SpriteRenderer& inactive = MakeSprite("inactive", 4);
    inactive.gameObject().SetActive(false);
    SpriteRenderer& culled = MakeSprite("culled", 4);
    culled.gameObject().layer = 5;
    // The mask holds one bit per layer. Clearing bit 5 hides layer 5, where the culled sprite
    // sits, from this camera.
    camera.cullingMask = ~(1 << 5);

    // Queue counts first: overlay has 3000 and goes last despite its order of -5 and its distance.
    // Within queue 2000, ordered has order 3 and follows the two sprites with 0, and of those the
    // one at z 9 comes before the one at z 2.
    const std::vector<Renderer*> expected{&farOpaque, &nearOpaque, &ordered, &overlay};
    EXPECT_EQ(expected, system().DrawList(camera));
    // Of the seven sprites, the disabled and the inactive one drop out here, while renderers()
    // below still counts them.
    EXPECT_EQ(5u, system().ActiveRenderers<SpriteRenderer>().size());  // culled is live, only masked
    EXPECT_EQ(7u, system().renderers().size());

    Object::Destroy(farOpaque.gameObject());
    test.RunFrames(1);
    EXPECT_EQ(6u, system().renderers().size());
}

TEST_F(RenderSystemTest, CamerasDrawByDepth) {
    Camera& front = GameObject::Create("Front").AddComponent<Camera>();
    front.depth = 1;
    Camera& back = GameObject::Create("Back").AddComponent<Camera>();
    back.depth = -1;
    Camera& off = GameObject::Create("Off").AddComponent<Camera>();
    off.SetEnabled(false);
    // The disabled camera is left out, and depth -1 comes before 1 although that camera was
    // created later.
    EXPECT_EQ((std::vector<Camera*>{&back, &front}), Camera::allCameras());
}

TEST_F(RenderSystemTest, MeshesLoadByPrimitiveNameOrRegistrationAndUnknownNamesWarn) {
    // The last entry repeats the cube in lower case, so the lookup must accept that spelling too.
    for (const char* name : {"Cube", "Sphere", "Quad", "Capsule", "Cylinder", "Plane", "cube"}) {
        SCOPED_TRACE(name);
        auto mesh = Mesh::Load(name);
        ASSERT_NE(nullptr, mesh);
        EXPECT_TRUE(mesh->primitive.has_value());
        EXPECT_GT(mesh->triangleCount(), 0);
        EXPECT_EQ(mesh->vertices.size(), mesh->normals.size());
        // The cast also catches negative indices: they become huge unsigned values and fail the
        // comparison.
        for (int index : mesh->triangles) EXPECT_LT(size_t(index), mesh->vertices.size());
    }
    EXPECT_EQ(Mesh::Load("Cube"), Mesh::Primitive(PrimitiveType::Cube));  // shared
    const Vector3 capsule = Mesh::Load("Capsule")->bounds().size;
    EXPECT_NEAR(1, capsule.x, 1e-5f);
    EXPECT_NEAR(2, capsule.y, 1e-5f);
    EXPECT_NEAR(1, capsule.z, 1e-5f);
    EXPECT_EQ(Vector3(10, 0, 10), Mesh::Load("Plane")->bounds().size);

    EXPECT_EQ(nullptr, Mesh::Load("GizmoMesh/Arrow"));
    EXPECT_TRUE(test.log().Contains("GizmoMesh/Arrow"));
    auto arrow = std::make_shared<Mesh>("Arrow");
    Mesh::Register("GizmoMesh/Arrow", arrow);
    // The registry returns the registered mesh itself, not a copy, so the pointers are equal.
    EXPECT_EQ(arrow, Mesh::Load("GizmoMesh/Arrow"));
    Mesh::Register("GizmoMesh/Arrow", nullptr);
}

TEST_F(RenderSystemTest, PrimitiveTrianglesFaceOutward) {
    for (PrimitiveType type : {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Cylinder}) {
        auto mesh = Mesh::Primitive(type);
        const Vector3 centre = mesh->bounds().center;
        for (size_t i = 0; i < mesh->triangles.size(); i += 3) {
            const Vector3 a = mesh->vertices[size_t(mesh->triangles[i])];
            const Vector3 b = mesh->vertices[size_t(mesh->triangles[i + 1])];
            const Vector3 c = mesh->vertices[size_t(mesh->triangles[i + 2])];
            // The cross product of two edges gives the side a triangle faces, set by the order of
            // its corners. The other vector runs from the mesh centre to the triangle's middle. A
            // positive dot product means both point outward; a triangle without area gives 0 and
            // fails too.
            ASSERT_GT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - centre), 0.0f)
                << Mesh::PrimitiveName(type) << " triangle " << i / 3;
        }
    }
}

TEST_F(RenderSystemTest, MeshRendererBoundsFollowTheMeshAndTheTransform) {
    GameObject& object = GameObject::Create("Box");
    object.AddComponent<MeshFilter>().SetPrimitive(PrimitiveType::Cube);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    object.transform().SetPosition({1, 2, 3});
    object.transform().SetLocalScale({2, 4, 6});
    EXPECT_EQ(Vector3(1, 2, 3), renderer.bounds().center);
    // The cube measures 1 on each side, so its world size equals the scale.
    EXPECT_EQ(Vector3(2, 4, 6), renderer.bounds().size);
}

TEST_F(RenderSystemTest, LinePointsResizeAndRejectIndicesOutsideThem) {
    GameObject& object = GameObject::Create("Line");
    object.transform().SetPosition({10, 0, 0});
    LineRenderer& line = object.AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(0, {1, 1, 0});
    line.SetPosition(1, {2, 2, 0});
    // Two points have indices 0 and 1. Index 2 is logged and ignored; it does not make the line
    // longer.
    line.SetPosition(2, {9, 9, 9});
    EXPECT_TRUE(test.log().Contains("index 2"));
    EXPECT_EQ(2, line.positionCount());
    EXPECT_EQ(VECTOR3_ZERO, line.GetPosition(5));

    line.useWorldSpace = false;
    // With world space off, points count from the object: (10, 0, 0) + (1, 1, 0) = (11, 1, 0).
    EXPECT_EQ(Vector3(11, 1, 0), line.WorldPositions()[0]);
    // A negative count is taken as zero and empties the line.
    line.SetPositionCount(-1);
    EXPECT_EQ(0, line.positionCount());
}

TEST_F(RenderSystemTest, TrailsDropPointsAsTheObjectMovesAndForgetOldOnes) {
    GameObject& object = GameObject::Create("Bullet");
    TrailRenderer& trail = object.AddComponent<TrailRenderer>();
    trail.time = 0.1f;
    trail.minVertexDistance = 0.5f;
    for (int frame = 0; frame < 4; ++frame) {
        object.transform().Translate({1, 0, 0});
        test.RunFrames(1);
    }
    // Each step of 1 exceeds the 0.5 minimum distance and leaves a point. Four frames last about
    // 0.07 s, less than the 0.1 s a point lives, so all four remain.
    EXPECT_EQ(4, trail.positionCount());
    test.RunFrames(10);  // standing still: old points go, the present one stays last
    EXPECT_EQ(1, trail.positionCount());
}

}  // namespace
