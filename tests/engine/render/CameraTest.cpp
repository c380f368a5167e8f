/*
 * Checks how a camera maps between world, viewport and screen, and which camera counts as the main
 * one. The tests place cameras in a test world, set their public fields and compare the
 * conversions with values worked out by hand or with each other, there and back. Changed fields
 * and screen sizes have to show in the next call, with no frame run in between; a frame is run
 * only where an object is destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "tests/support/Matchers.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

using testing_support::ExpectNear;

// Screen points are pixels: a thousandth of one is exact enough.
constexpr float PIXEL_TOLERANCE = 1e-3f;

class CameraTest : public ::testing::Test {
protected:
    Camera& MakeCamera(const std::string& name = "Camera") {
        GameObject& object = GameObject::Create(name);
        return object.AddComponent<Camera>();
    }
    testing_support::TestWorld test;
};

// rect is the part of the screen that the camera draws to, as x, y, width and height in fractions
// of the screen.
struct CameraSetUp {
    const char* label;
    Vector3 position;
    Vector3 euler;
    bool orthographic;
    Rect rect;
};

TEST_F(CameraTest, WorldAndScreenPointsRoundTripForEveryKindOfCamera) {
    const CameraSetUp setUps[] = {
        {"perspective at origin", {0, 0, 0}, {0, 0, 0}, false, {0, 0, 1, 1}},
        {"perspective moved and turned", {1, 2, -10}, {10, 30, 5}, false, {0, 0, 1, 1}},
        {"orthographic turned", {-3, 4, 2}, {45, -60, 0}, true, {0, 0, 1, 1}},
        {"perspective in the right half", {0, 1, -5}, {0, 0, 0}, false, {0.5f, 0, 0.5f, 1}},
    };
    const Vector3 worldPoints[] = {{0, 0, 5}, {2.5f, -1, 12}, {-4, 3, 30}};
    for (const CameraSetUp& setUp : setUps) {
        SCOPED_TRACE(setUp.label);
        Camera& camera = MakeCamera();
        camera.transform().SetPosition(setUp.position);
        camera.transform().SetEulerAngles(setUp.euler);
        camera.orthographic = setUp.orthographic;
        camera.rect = setUp.rect;
        for (const Vector3& world : worldPoints) {
            const Vector3 screen = camera.WorldToScreenPoint(world);
            ExpectNear(camera.ScreenToWorldPoint(screen), world);
            // z is the distance along the view direction.
            EXPECT_NEAR(Dot(world - setUp.position, camera.transform().forward()), screen.z, 1e-3f);
            // The projection matrix backends draw with agrees with the point conversions.
            const Vector4 clip =
                camera.projectionMatrix() * camera.worldToCameraMatrix() * Vector4(world, 1.0f);
            // Dividing by w gives -1 to 1 across the view, where the viewport runs from 0 to 1: a
            // viewport x of 0.75 has to match 0.75 * 2 - 1 = 0.5.
            const Vector3 viewport = camera.WorldToViewportPoint(world);
            EXPECT_NEAR(clip.x / clip.w, viewport.x * 2 - 1, 1e-4f);
            EXPECT_NEAR(clip.y / clip.w, viewport.y * 2 - 1, 1e-4f);
        }
    }
}

TEST_F(CameraTest, ThePointAheadIsTheCentreOfTheScreenAndTheViewEdgesAreTheScreenEdges) {
    test.platform().SetScreenSize({1080, 1920});
    Camera& camera = MakeCamera();
    camera.transform().SetPosition({1, 2, 3});
    camera.transform().SetEulerAngles({0, 90, 0});  // looking along +x
    camera.fieldOfView = 60;

    ExpectNear(camera.WorldToScreenPoint(Vector3{11, 2, 3}), {540, 960, 10}, PIXEL_TOLERANCE);
    ExpectNear(camera.WorldToViewportPoint(Vector3{11, 2, 3}), {0.5f, 0.5f, 10});
    // Vertical field of view: half of 60 degrees up from the axis is the top edge.
    const float top = 10 * std::tan(30 * Mathf::DEG2RAD);
    // top is 10 * tan(30) = 5.77, so a height of 7.77 in the world lands on the upper edge.
    EXPECT_NEAR(1920, camera.WorldToScreenPoint(Vector3{11, 2 + top, 3}).y, 0.05f);
    // Horizontal extent follows the screen's aspect; +x of the camera is world -z here.
    const float right = top * 1080.0f / 1920.0f;
    EXPECT_NEAR(1080, camera.WorldToScreenPoint(Vector3{11, 2, 3 - right}).x, 0.05f);
    EXPECT_NEAR(1080.0f / 1920.0f, camera.aspect(), 1e-6f);

    // Screen depth 0 on a perspective camera is the camera itself.
    ExpectNear(camera.ScreenToWorldPoint({200, 300, 0}), {1, 2, 3});
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
    test.platform().SetScreenSize({800, 400});
    Camera& camera = MakeCamera();
    camera.orthographic = true;
    camera.orthographicSize = 5;
    camera.transform().SetPosition({0, 0, -10});
    // Size 5 makes the view 10 units high on 400 pixels, so 40 pixels a unit: 5 up is 200 + 200 =
    // 400. The 2 to 1 screen is 20 units wide, so x = 10 is 400 + 400 = 800.
    ExpectNear(camera.WorldToScreenPoint(Vector3{0, 5, 0}), {400, 400, 10}, PIXEL_TOLERANCE);
    ExpectNear(camera.WorldToScreenPoint(Vector3{10, 0, 0}), {800, 200, 10}, PIXEL_TOLERANCE);
    ExpectNear(camera.ScreenToWorldPoint({0, 0, 10}), {-10, -5, 0});
}

TEST_F(CameraTest, ScreenRaysStartOnTheNearPlaneAndPassThroughTheScreenPoint) {
    Camera& camera = MakeCamera();
    camera.transform().SetPosition({0, 5, -10});
    camera.transform().SetEulerAngles({20, 15, 0});

    const Ray centre = camera.ScreenPointToRay(Vector2{540, 960});
    ExpectNear(centre.direction, camera.transform().forward(), 1e-5f);
    ExpectNear(camera.transform().position() + camera.transform().forward() * camera.nearClipPlane,
               centre.origin);

    const Vector3 screen{100, 1700, 0};
    const Ray ray = camera.ScreenPointToRay(screen);
    EXPECT_NEAR(1.0f, Magnitude(ray.direction), 1e-5f);
    // Depth 40 is measured along the view direction, while GetPoint goes along the slanted ray, so
    // the length is taken from the two points and not from the 40.
    const Vector3 far = camera.ScreenToWorldPoint({screen.x, screen.y, 40});
    const Vector3 along = ray.GetPoint(Distance(ray.origin, far));
    ExpectNear(far, along, 2e-3f);

    camera.orthographic = true;
    // Orthographic rays all run along the view; the screen point moves only their origin.
    const Ray parallel = camera.ScreenPointToRay(screen);
    ExpectNear(parallel.direction, camera.transform().forward(), 1e-5f);
    ExpectNear(camera.ScreenToWorldPoint({screen.x, screen.y, camera.nearClipPlane}), parallel.origin);
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledTaggedOneElseTheFirstEnabledOne) {
    EXPECT_EQ(nullptr, Camera::main());

    Camera& plain = MakeCamera("Plain");
    EXPECT_EQ(&plain, Camera::main());

    // A tagged camera that is disabled must not win, and the later tagged one beats the untagged
    // one made first.
    Camera& disabledTagged = MakeCamera("DisabledTagged");
    disabledTagged.gameObject().tag = "MainCamera";
    disabledTagged.SetEnabled(false);
    Camera& tagged = MakeCamera("Tagged");
    tagged.gameObject().tag = "MainCamera";
    EXPECT_EQ(&tagged, Camera::main());

    // Switching the object off rules its camera out as well, though the camera itself was not
    // disabled.
    tagged.gameObject().SetActive(false);
    EXPECT_EQ(&plain, Camera::main());

    // Destruction is checked after one frame has run. tagged is still switched off then, and
    // disabledTagged still disabled, so no camera is left.
    Object::Destroy(plain.gameObject());
    test.RunFrames(1);
    EXPECT_EQ(nullptr, Camera::main());
    disabledTagged.SetEnabled(true);
    EXPECT_EQ(&disabledTagged, Camera::main());
}

TEST_F(CameraTest, DegenerateSettingsGiveFiniteResults) {
    Camera& camera = MakeCamera();
    // With a zero angle and both planes at zero, a plain projection would divide by zero; the
    // point at the camera itself also has depth 0.
    camera.fieldOfView = 0;
    camera.nearClipPlane = 0;
    camera.farClipPlane = 0;
    const Vector3 screen = camera.WorldToScreenPoint(VECTOR3_ZERO);  // the camera's own position
    EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            EXPECT_TRUE(std::isfinite(camera.projectionMatrix()[column][row]));
    }
    // Width over height would be 0 / 0 here, so the aspect has to fall back to 1.
    test.platform().SetScreenSize({0, 0});
    EXPECT_EQ(1.0f, camera.aspect());
}

}  // namespace
