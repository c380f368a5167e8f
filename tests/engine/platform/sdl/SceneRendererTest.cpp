/*
 * Draws small worlds offscreen and checks single pixels of the pictures. The fixture holds the
 * world and a 1080 x 1920 renderer, and its Make helpers add objects to that world, so a test sets
 * just the fields it is about. Draw is the step from world to pixels, so objects, fields and test
 * sprites have to be in place before it. Probes on overlay canvases use screen pixels with y up,
 * while probes of world objects go through ScreenOf. Two tests also look at the renderer's store
 * of scaled copies, which carries over from one Draw to the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/sdl/OffscreenRenderer.h"
#include "engine/platform/sdl/renderer/ScaledCopies.h"
#include "engine/platform/sdl/renderer/SceneRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteManifest.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "tests/engine/platform/sdl/PixelChecks.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

using sdl_test::CountNear;
using sdl_test::Near;
using sdl_test::Rgb;

// Googletest builds a new fixture for each test, so no objects, registered sprites or scaled
// copies pass from one test to another.
class SceneRendererTest : public ::testing::Test {
protected:
    testing_support::TestWorld test;
    OffscreenRenderer renderer{{1080, 1920}};

    // The names of the shipped sprites are registered before a test body runs, so a test can use
    // one such as "panel" without setting anything up.
    SceneRendererTest() { SpriteManifest::RegisterShippedSprites(test.world().GetSystem<SpriteRegistry>()); }

    // Runs one frame of the world before rendering, so that what the test has just created or
    // changed is taken up. A test that calls it several times also moves the world on by a frame
    // each time.
    FramePixels Draw() {
        test.RunFrames(1);
        return renderer.Render(test.world());
    }

    // Canvases default to the same sorting order; a test that overlaps two of them passes
    // different numbers to fix which is in front.
    GameObject& MakeCanvas(int sortingOrder = 0) {
        GameObject& object = GameObject::CreateWith<RectTransform>("Canvas");
        object.AddComponent<Canvas>().sortingOrder = sortingOrder;
        return object;
    }

    // An element whose anchored position is its centre in screen pixels on a root overlay canvas.
    GameObject& MakeElement(Transform& parent, Vector2 centre, Vector2 size) {
        // Both anchors sit at the parent's lower left corner, so the position counts from there
        // and the size delta is the full size. Inside another element the centre is therefore
        // relative to that element: (50, 50) is the middle of a 100 x 100 parent.
        GameObject& object = GameObject::CreateWith<RectTransform>("Element", &parent);
        auto& rect = static_cast<RectTransform&>(object.transform());
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetAnchoredPosition(centre);
        rect.SetSizeDelta(size);
        return object;
    }

    // The colour tints the sprite, or fills the rectangle when the image has no sprite. The image
    // is returned so that a test can go on to set its type and fill.
    Image& MakeImage(Transform& parent, Vector2 centre, Vector2 size, Color color,
                     const std::string& sprite = "") {
        Image& image = MakeElement(parent, centre, size).AddComponent<Image>();
        image.color = color;
        if (!sprite.empty()) image.SetSprite(sprite);
        return image;
    }

    // Text is centred both ways, so a test knows that short text leaves the ends of its rectangle
    // empty.
    Text& MakeText(Transform& parent, Vector2 centre, Vector2 size, const std::string& content,
                   float fontSize) {
        Text& text = MakeElement(parent, centre, size).AddComponent<Text>();
        text.text = content;
        text.fontSize = fontSize;
        text.alignment = TextAnchor::MiddleCenter;
        return text;
    }

    // The camera stands at z = -10 and looks toward larger z. Objects around z = 0 are in view,
    // and a smaller z is nearer to the camera.
    Camera& MakeCamera(Color background) {
        GameObject& object = GameObject::Create("Camera");
        object.transform().SetPosition({0, 0, -10});
        Camera& camera = object.AddComponent<Camera>();
        camera.backgroundColor = background;
        return camera;
    }

    // Drops the depth and keeps the screen position, in the same y-up pixels that FramePixels::At
    // takes.
    Vector2 ScreenOf(const Camera& camera, Vector3 world) {
        return Vector2(camera.WorldToScreenPoint(world));
    }
};

TEST_F(SceneRendererTest, UiFixtureShowsPanelFillTextAndSpriteTag) {
    // Stops here if the renderer could not start, since every check below would fail for that one
    // reason.
    ASSERT_TRUE(renderer.IsReady());
    GameObject& canvas = MakeCanvas();
    Image& panel = MakeImage(canvas.transform(), {540, 1500}, {600, 300}, Color::WHITE, "panel");
    panel.type = Image::Type::Sliced;
    Image& fill = MakeImage(canvas.transform(), {540, 1000}, {400, 100}, Color::RED);
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    // The origin is a plain integer, so the value for a horizontal fill is cast from that method's
    // own enum.
    fill.fillOrigin = int(Image::OriginHorizontal::Left);
    fill.SetFillAmount(0.5f);
    MakeText(canvas.transform(), {540, 400}, {800, 120}, "Hello", 60).color = Color::WHITE;
    // The tag is drawn as a picture inside the line of text, so this text has no letters of its
    // own to find.
    MakeText(canvas.transform(), {540, 250}, {300, 100}, "<sprite name=icon_heart>", 80);

    const FramePixels frame = Draw();
    ASSERT_EQ(frame.width, 1080);
    ASSERT_EQ(frame.height, 1920);

    // The panel's cream face; its darker lower lip stays a border's height when sliced.
    EXPECT_TRUE(Near(frame.At(540, 1500), Rgb(0xFF, 0xF8, 0xEC))) << "panel centre";
    EXPECT_TRUE(Near(frame.At(540, 1350 + 24), Rgb(0xFF, 0xF8, 0xEC))) << "above the sliced lip";
    // The panel spans y = 1350 to 1650. Eight pixels up is still the lip and 24 up is already the
    // face; stretching the whole sprite to 300 pixels instead of slicing it would move that
    // boundary.
    EXPECT_TRUE(Near(frame.At(540, 1350 + 8), Rgb(0xE8, 0xDC, 0xC6))) << "the lip";
    EXPECT_TRUE(Near(frame.At(540, 1340), Rgb(0, 0, 0))) << "below the panel";

    // Half of the bar, from the left.
    EXPECT_TRUE(Near(frame.At(360, 1000), Rgb(255, 0, 0)));
    // The bar spans x = 340 to 740, so half of it ends at 540. Probes 10 pixels before and 20
    // pixels after that point pin the edge down without depending on the edge pixel itself.
    EXPECT_TRUE(Near(frame.At(530, 1000), Rgb(255, 0, 0)));
    EXPECT_TRUE(Near(frame.At(560, 1000), Rgb(0, 0, 0)));
    EXPECT_TRUE(Near(frame.At(720, 1000), Rgb(0, 0, 0)));

    // White letters inside the text's rectangle, centred: nothing at its far ends.
    EXPECT_GT(CountNear(frame, Rect{140, 340, 800, 120}, Rgb(255, 255, 255), 40), 300);
    // The text's rectangle runs from x = 140 to 940. This strip and the next are its outer 150
    // pixels on either side, and a letter in one of them would mean the text is not centred.
    EXPECT_EQ(CountNear(frame, Rect{140, 340, 150, 120}, Rgb(255, 255, 255), 40), 0);
    EXPECT_EQ(CountNear(frame, Rect{790, 340, 150, 120}, Rgb(255, 255, 255), 40), 0);

    // The inline sprite shows the heart's red.
    EXPECT_GT(CountNear(frame, Rect{390, 200, 300, 100}, Rgb(0xEF, 0x4B, 0x4B), 20), 500);
}

TEST_F(SceneRendererTest, RadialFillCoversOneQuadrantAtAQuarter) {
    GameObject& canvas = MakeCanvas();
    Image& dial = MakeImage(canvas.transform(), {540, 960}, {200, 200}, Color::GREEN);
    dial.type = Image::Type::Filled;
    dial.fillMethod = Image::FillMethod::Radial360;
    dial.SetFillAmount(0.25f);
    const FramePixels frame = Draw();
    int greenQuadrants = 0;
    // The dial spans 440 to 640 across and 860 to 1060 up. Each probe lies 60 pixels from the
    // centre on both axes, well inside one quadrant.
    for (Vector2 probe : {Vector2{480, 900}, Vector2{600, 900}, Vector2{480, 1020}, Vector2{600, 1020}}) {
        greenQuadrants += Near(frame.At(int(probe.x), int(probe.y)), Rgb(0, 255, 0));
    }
    // Counting quadrants leaves open where the fill starts and which way it turns; the test fixes
    // just the amount.
    EXPECT_EQ(greenQuadrants, 1);
}

TEST_F(SceneRendererTest, CanvasOrderSiblingOrderAndGroupAlpha) {
    // The front canvas is created first on purpose: creation order alone would put it underneath,
    // so blue on top shows that the sorting order decides.
    GameObject& front = MakeCanvas(1);
    GameObject& back = MakeCanvas(0);
    MakeImage(front.transform(), {200, 1700}, {100, 100}, Color::BLUE);
    MakeImage(back.transform(), {200, 1700}, {100, 100}, Color::YELLOW);
    // Within a canvas the later sibling is on top.
    MakeImage(back.transform(), {500, 1700}, {100, 100}, Color::RED);
    MakeImage(back.transform(), {500, 1700}, {100, 100}, Color::GREEN);
    // Nested groups multiply: 0.5 x 0.5 of white over black.
    GameObject& outer = MakeElement(back.transform(), {800, 1700}, {100, 100});
    outer.AddComponent<CanvasGroup>().alpha = 0.5f;
    // Placed at the middle of the outer element, so both groups apply to the pixel that is probed.
    GameObject& inner = MakeElement(outer.transform(), {50, 50}, {100, 100});
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    MakeImage(inner.transform(), {50, 50}, {100, 100}, Color::WHITE);

    const FramePixels frame = Draw();
    EXPECT_TRUE(Near(frame.At(200, 1700), Rgb(0, 0, 255)));
    EXPECT_TRUE(Near(frame.At(500, 1700), Rgb(0, 255, 0)));
    // 0.25 x 255 is about 64. If just one of the two groups counted, the pixel would be near 128,
    // far outside the tolerance of 6.
    EXPECT_TRUE(Near(frame.At(800, 1700), Rgb(64, 64, 64), 6));

    front.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_TRUE(Near(Draw().At(200, 1700), Rgb(255, 255, 0))) << "a disabled canvas draws nothing";
}

TEST_F(SceneRendererTest, WorldShowsMeshesSpritesLinesAndParticles) {
    Camera& camera = MakeCamera({0.2f, 0.3f, 0.4f, 1});
    // The camera's background in bytes: 0.2, 0.3 and 0.4 times 255, rounded.
    const Color32 background = Rgb(51, 77, 102);

    GameObject& cube = GameObject::Create("Cube");
    cube.transform().SetPosition({-3, 2, 0});
    // Turned on two axes so that more than one face is toward the camera, which the shading check
    // below depends on.
    cube.transform().SetEulerAngles({20, 30, 0});
    cube.AddComponent<MeshFilter>().SetPrimitive(PrimitiveType::Cube);
    cube.AddComponent<MeshRenderer>().material()->SetColor("_Color", Color::RED);

    // A sprite without an image draws as a white rectangle, tinted.
    GameObject& placeholder = GameObject::Create("Placeholder");
    placeholder.transform().SetPosition({3, 2, 0});
    auto& flat = placeholder.AddComponent<SpriteRenderer>();
    flat.sprite = "no_such_sprite";
    flat.color = Color::GREEN;

    GameObject& line = GameObject::Create("Line");
    auto& strip = line.AddComponent<LineRenderer>();
    strip.SetPositions({{-3, -3, 0}, {3, -3, 0}});
    strip.startWidth = strip.endWidth = 0.3f;
    strip.startColor = strip.endColor = Color::YELLOW;

    GameObject& burst = GameObject::Create("Burst");
    burst.transform().SetPosition({0, 0, 0});
    auto& particles = burst.AddComponent<ParticleSystem>();
    // Nothing plays by itself, so the five particles emitted below are the ones in the picture.
    particles.main.playOnAwake = false;
    particles.main.startSpeed = 0.0f;
    particles.main.startSize = 0.5f;
    particles.main.startColor = Color::MAGENTA;
    // Without a shape and with no speed the particles stay at the emitter's own position, which is
    // the point probed later.
    particles.shape.enabled = false;
    particles.Emit(5);

    const FramePixels frame = Draw();
    const Vector2 cubeAt = ScreenOf(camera, {-3, 2, 0});
    const Color32 cubePixel = frame.At(int(cubeAt.x), int(cubeAt.y));
    // Shading may darken the red, so red gets a lower bound and not an exact value, while green
    // and blue must stay close to none.
    EXPECT_GT(cubePixel.r, 100);
    EXPECT_LT(cubePixel.g, 20);
    EXPECT_LT(cubePixel.b, 20);
    // Flat shading: the cube's visible faces differ in brightness.
    std::set<int> shades;
    // Probes a grid of 13 x 13 points, 10 pixels apart, around the cube's centre, which is enough
    // to reach more than one face.
    for (int dx = -60; dx <= 60; dx += 10) {
        for (int dy = -60; dy <= 60; dy += 10) {
            const Color32 c = frame.At(int(cubeAt.x) + dx, int(cubeAt.y) + dy);
            // Background pixels fail the test on green. Dividing by 8 puts nearly equal reds into
            // one group, so 200 and 207 count as a single shade and small differences within a
            // face don't add up to two.
            if (c.r > 60 && c.g < 20) shades.insert(c.r / 8);
        }
    }
    EXPECT_GE(shades.size(), 2u);

    const Vector2 spriteAt = ScreenOf(camera, {3, 2, 0});
    EXPECT_TRUE(Near(frame.At(int(spriteAt.x), int(spriteAt.y)), Rgb(0, 255, 0)));
    const Vector2 lineAt = ScreenOf(camera, {0, -3, 0});
    EXPECT_TRUE(Near(frame.At(int(lineAt.x), int(lineAt.y)), Rgb(255, 255, 0)));
    const Vector2 burstAt = ScreenOf(camera, {0, 0, 0});
    EXPECT_TRUE(Near(frame.At(int(burstAt.x), int(burstAt.y)), Rgb(255, 0, 255)));
    EXPECT_TRUE(Near(frame.At(5, 5), background));
    // A missing image is not silent: its name has to appear in the log as well as the placeholder
    // in the picture.
    EXPECT_TRUE(test.log().Contains("no_such_sprite"));
}

TEST_F(SceneRendererTest, SpriteMaterialTintAlphaPulseAndFacing) {
    Camera& camera = MakeCamera(Color::BLACK);
    // Each case changes one sprite through setUp and names the colour expected at its centre, over
    // black.
    struct Case {
        const char* what;
        std::function<void(SpriteRenderer&)> setUp;
        Color32 expected;
    };
    // The expected values follow from the numbers set in each case. Sprite colour (1, 0, 1) times
    // material colour (1, 1, 0) leaves red, and an alpha of 0.5 over black gives 128.
    const Case cases[] = {
        {"tint",
         [](SpriteRenderer& s) {
             s.material()->SetColor("_tint", Color{0, 0, 1, 1});
         },
         Rgb(0, 0, 255)},
        {"colour of the sprite times the material's",
         [](SpriteRenderer& s) {
             s.color = Color{1, 0, 1, 1};
             s.material()->SetColor("_Color", Color{1, 1, 0, 1});
         },
         Rgb(255, 0, 0)},
        {"alpha", [](SpriteRenderer& s) { s.material()->SetFloat("_alpha", 0.5f); }, Rgb(128, 128, 128)},
        {"pulse brightens",
         [](SpriteRenderer& s) {
             // The pulse is added to the base colour: 0.2 + 0.5 = 0.7, and 0.7 x 255 rounds to
             // 179. Blending toward white by half would give 0.6, or 153, instead.
             s.material()->SetColor("_baseColor", Color{0.2f, 0.2f, 0.2f, 1});
             s.material()->SetFloat("_pulse", 0.5f);
         },
         Rgb(179, 179, 179)},
        {"pulse toward its colour",
         [](SpriteRenderer& s) {
             s.material()->SetColor("_BaseColor", Color::BLACK);
             s.material()->SetFloat("_pulse", 1.0f);
             s.material()->SetColor("_pulseColor", Color::RED);
         },
         Rgb(255, 0, 0)},
        {"property block over the material",
         [](SpriteRenderer& s) {
             // Both places set the same property, so the green result shows that the block's value
             // wins over the material's.
             s.material()->SetColor("_tint", Color::RED);
             MaterialPropertyBlock block;
             block.SetColor("_tint", Color::GREEN);
             s.SetPropertyBlock(block);
         },
         Rgb(0, 255, 0)},
        {"edge-on, turned to the camera",
         [](SpriteRenderer& s) {
             // Turned a quarter about the y axis, a flat sprite has no visible width. With
             // faceCamera it must ignore that turn and show its full face; the next case, without
             // it, leaves the black background.
             s.transform().SetEulerAngles({0, 90, 0});
             s.faceCamera = true;
         },
         Rgb(255, 255, 255)},
        {"edge-on, not turned",
         [](SpriteRenderer& s) {
             s.transform().SetEulerAngles({0, 90, 0});
         },
         Rgb(0, 0, 0)},
    };
    for (const Case& c : cases) {
        GameObject& object = GameObject::Create("Sprite");
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.sprite = "white";
        sprite.size = {2, 2};
        c.setUp(sprite);
        const Vector2 at = ScreenOf(camera, {0, 0, 0});
        EXPECT_TRUE(Near(Draw().At(int(at.x), int(at.y)), c.expected, 14)) << c.what;
        // All the cases use the same spot, so each sprite has to go before the next one is drawn
        // there.
        Object::Destroy(object);
    }
}

TEST_F(SceneRendererTest, AnimatorStatePicksTheSpritePoseWhenOneExists) {
    Camera& camera = MakeCamera(Color::BLACK);
    const std::vector<unsigned char> red = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    // The pose's name is the sprite's name, an underscore and the state in lower case: "white" in
    // state "Hit" looks for "white_hit". No sprite is registered here for the Idle state.
    renderer.sceneRenderer()->sprites().Register("white_hit", 2, 2, red.data());
    GameObject& object = GameObject::Create("Unit");
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.sprite = "white";
    sprite.size = {2, 2};
    Animator& animator = object.AddComponent<Animator>();
    // Set before the first frame, so the animator is already in a state when the first picture is
    // drawn.
    animator.entryState = "Idle";
    const Vector2 at = ScreenOf(camera, {0, 0, 0});
    EXPECT_TRUE(Near(Draw().At(int(at.x), int(at.y)), Rgb(255, 255, 255)))
        << "no idle pose: the sprite itself";
    // The sprite field stays "white" throughout; the state alone changes the picture in the next
    // Draw.
    animator.Play("Hit");
    EXPECT_TRUE(Near(Draw().At(int(at.x), int(at.y)), Rgb(255, 0, 0))) << "the hit pose";
}

TEST_F(SceneRendererTest, MeshShowsTheTextureItsMaterialNames) {
    Camera& camera = MakeCamera(Color::BLACK);
    const std::vector<unsigned char> blue = {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    renderer.sceneRenderer()->sprites().Register("blue_texture", 2, 2, blue.data());
    GameObject& quad = GameObject::Create("Quad");
    quad.transform().SetLocalScale({3, 3, 3});
    quad.AddComponent<MeshFilter>().SetPrimitive(PrimitiveType::Quad);
    // The material holds the texture by name, and the name has to match one registered with the
    // renderer.
    quad.AddComponent<MeshRenderer>().material()->SetTexture("_BaseMap", "blue_texture");
    const Vector2 at = ScreenOf(camera, {0, 0, 0});
    const Color32 pixel = Draw().At(int(at.x), int(at.y));
    EXPECT_EQ(pixel.r, 0);
    EXPECT_EQ(pixel.g, 0);
    // The lower bound leaves room for shading, while the exact zeros above rule out any of the
    // material's white showing through.
    EXPECT_GT(pixel.b, 100);
}

TEST_F(SceneRendererTest, WorldCanvasDrawsThroughItsCamera) {
    Camera& camera = MakeCamera(Color::BLACK);
    {
        // Built the way a scene is: fields set before the creation step runs.
        ConstructionScope scope;
        GameObject& canvasObject = GameObject::CreateWith<RectTransform>("WorldCanvas");
        Canvas& canvas = canvasObject.AddComponent<Canvas>();
        canvas.renderMode = RenderMode::WorldSpace;
        canvas.worldCamera = Ref<Camera>(camera);
        static_cast<RectTransform&>(canvasObject.transform()).SetSizeDelta({200, 100});
        canvasObject.transform().SetLocalScale({0.01f, 0.01f, 0.01f});  // 2 x 1 world units
        Image& image = MakeElement(canvasObject.transform(), {0, 0}, {200, 100}).AddComponent<Image>();
        // Moves the anchors from the canvas's corner to its middle. Position (0, 0) then centres
        // the image, which is as large as the canvas and so covers all of it.
        static_cast<RectTransform&>(image.transform()).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        image.color = Color::CYAN;
    }
    // The canvas sits at its depth: over the cube behind it, under the one in front.
    for (float z : {3.0f, -3.0f}) {
        GameObject& cube = GameObject::Create("Cube");
        // The far cube, at z = 3, goes to the left and the near one, at z = -3, to the right, so
        // that each can be probed without the other in the way.
        cube.transform().SetPosition({z > 0 ? -0.6f : 0.6f, 0, z});
        cube.transform().SetLocalScale({0.3f, 0.3f, 0.3f});
        cube.AddComponent<MeshFilter>().SetPrimitive(PrimitiveType::Cube);
        cube.AddComponent<MeshRenderer>().material()->SetColor("_Color", Color::WHITE);
    }
    const FramePixels frame = Draw();
    const Vector2 centre = ScreenOf(camera, {0, 0, 0});
    EXPECT_TRUE(Near(frame.At(int(centre.x), int(centre.y)), Rgb(0, 255, 255)));
    // The canvas reaches half a unit above its centre, so 0.8 lies outside it and must show the
    // camera's black.
    const Vector2 outside = ScreenOf(camera, {0, 0.8f, 0});
    EXPECT_TRUE(Near(frame.At(int(outside.x), int(outside.y)), Rgb(0, 0, 0)));
    // Projected with the far cube's own depth, so the probe hits the place where the cube would
    // show if the canvas did not cover it.
    const Vector2 behind = ScreenOf(camera, {-0.6f, 0, 3});
    EXPECT_TRUE(Near(frame.At(int(behind.x), int(behind.y)), Rgb(0, 255, 255)));
    const Color32 front =
        frame.At(int(ScreenOf(camera, {0.6f, 0, -3}).x), int(ScreenOf(camera, {0.6f, 0, -3}).y));
    // Cyan has no red, so red at this pixel can only come from the white cube. The bound is below
    // 255 because the cube's face may be shaded.
    EXPECT_GT(front.r, 100) << "the nearer cube covers the canvas";
}

TEST_F(SceneRendererTest, ASlicedImageOffWholePixelsHasNoGapsBetweenItsCells) {
    GameObject& canvas = MakeCanvas();
    // Fractions on both axes put the panel's edges between pixels: it spans x = 239.75 to 841.05
    // and y = 1075.25 to 1325.95.
    const Vector2 centre{540.4f, 1200.6f}, size{601.3f, 250.7f};
    Image& panel = MakeImage(canvas.transform(), centre, size, Color::WHITE, "panel_dark");
    panel.type = Image::Type::Sliced;
    const FramePixels frame = Draw();
    // Through the middle both ways, every pixel inside shows the panel (the screen is black).
    const int left = int(std::ceil(centre.x - size.x / 2)) + 1, right = int(centre.x + size.x / 2) - 1;
    // The extra pixel at either end skips edge pixels that may be partly covered. Here y runs from
    // 1077 to 1324.
    const int bottom = int(std::ceil(centre.y - size.y / 2)) + 1, top = int(centre.y + size.y / 2) - 1;
    // A row crosses the seams between left, middle and right cells, and the column below crosses
    // those between the rows of cells. One black pixel on either line would be a gap.
    for (int x = left; x <= right; ++x) EXPECT_FALSE(Near(frame.At(x, 1200), Rgb(0, 0, 0), 4)) << x;
    for (int y = bottom; y <= top; ++y) EXPECT_FALSE(Near(frame.At(540, y), Rgb(0, 0, 0), 4)) << y;
}

TEST_F(SceneRendererTest, PlainImagesFillAndImagesDrawnLaterCoverTrianglesDrawnBefore) {
    // Siblings draw in the order they are made, and the pairs below overlap in both orders: a fill
    // over triangles and triangles over a fill. Whichever way each image is drawn, the later one
    // has to end up on top.
    GameObject& canvas = MakeCanvas();
    MakeImage(canvas.transform(), {200, 200}, {100, 100}, {1.0f, 0.5f, 0.0f, 1.0f});  // no sprite
    MakeImage(canvas.transform(), {400, 200}, {100, 100}, {0.0f, 0.0f, 1.0f, 0.5f}, "white");
    Image& dial = MakeImage(canvas.transform(), {700, 200}, {200, 200}, Color::GREEN);  // triangles
    dial.type = Image::Type::Filled;
    dial.fillMethod = Image::FillMethod::Radial360;
    MakeImage(canvas.transform(), {700, 200}, {60, 60}, Color::RED);  // a plain fill over them
    MakeImage(canvas.transform(), {900, 200}, {100, 100}, Color::RED);
    Image& ring = MakeImage(canvas.transform(), {900, 200}, {200, 200}, Color::BLUE);
    ring.type = Image::Type::Filled;  // triangles over a fill
    ring.fillMethod = Image::FillMethod::Radial360;

    const FramePixels frame = Draw();
    EXPECT_EQ(frame.At(200, 200).r, 255);
    // 0.5 x 255 is 127.5, which must round up to 128.
    EXPECT_EQ(frame.At(200, 200).g, 128);
    EXPECT_TRUE(Near(frame.At(400, 200), Rgb(0, 0, 128), 1));
    EXPECT_TRUE(Near(frame.At(700, 200), Rgb(255, 0, 0), 0));
    // 80 pixels below the centre is outside the red square, which reaches 30, but inside the dial,
    // which reaches 100. Green here shows that the dial was drawn and not just hidden.
    EXPECT_TRUE(Near(frame.At(700, 120), Rgb(0, 255, 0), 0));
    EXPECT_TRUE(Near(frame.At(900, 200), Rgb(0, 0, 255), 0));
}

TEST_F(SceneRendererTest, AnImageManyScreensLargeShowsTheRightPartWhereItShows) {
    // Four quadrants (top: red, green; bottom: blue, yellow), magnified so far that only the
    // corner where they meet is on screen.
    constexpr int SIDE = 64;
    std::vector<unsigned char> quadrants;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const bool right = x >= SIDE / 2, low = y >= SIDE / 2;  // rows from the top
            const Color32 colour =
                low ? (right ? Rgb(255, 255, 0) : Rgb(0, 0, 255)) : (right ? Rgb(0, 255, 0) : Rgb(255, 0, 0));
            quadrants.insert(quadrants.end(), {colour.r, colour.g, colour.b, 255});
        }
    }
    renderer.sceneRenderer()->sprites().Register("quadrants", SIDE, SIDE, quadrants.data());
    GameObject& canvas = MakeCanvas();
    // Each of the 64 source pixels becomes 625 screen pixels wide. With the centre at (500, 900)
    // the screen shows less than two source pixels across.
    MakeImage(canvas.transform(), {500, 900}, {40000, 40000}, Color::WHITE, "quadrants");
    const FramePixels frame = Draw();
    // The blend between two colours reaches 312.5 pixels either side of the seam. The four corner
    // probes are at least 400 away on both axes, so their colours must be pure.
    EXPECT_TRUE(Near(frame.At(100, 1800), Rgb(255, 0, 0), 2));
    EXPECT_TRUE(Near(frame.At(1000, 1800), Rgb(0, 255, 0), 2));
    EXPECT_TRUE(Near(frame.At(100, 100), Rgb(0, 0, 255), 2));
    EXPECT_TRUE(Near(frame.At(1000, 100), Rgb(255, 255, 0), 2));
    // Across the seam the colours blend over one source pixel's width, centred on it.
    const Color32 seam = frame.At(500, 1800);
    // On the seam red and green have equal shares, about 128 each. Picking the nearest source
    // pixel would give one pure colour, and a window that was off by some pixels would shift the
    // mix.
    EXPECT_TRUE(Near(seam, Rgb(128, 128, 0), 6)) << int(seam.r) << " " << int(seam.g);
    const auto* copies = renderer.sceneRenderer()->painter().scaledCopies();
    ASSERT_NE(copies, nullptr);
    // The whole image at this size would need 40000 x 40000 x 4 bytes, 6.4 billion; one screen is
    // 8294400.
    EXPECT_LE(copies->bytes(), size_t(1080 * 1920 * 4)) << "only the part on screen was made";
}

TEST_F(SceneRendererTest, TheCameraClearsAroundAnOpaqueBackdropAndUnderAnyOther) {
    Camera& camera = MakeCamera(Color::RED);
    const std::vector<unsigned char> grey = {90, 90, 90, 255, 90, 90, 90, 255,
                                             90, 90, 90, 255, 90, 90, 90, 255};
    renderer.sceneRenderer()->sprites().Register("backdrop", 2, 2, grey.data());
    GameObject& object = GameObject::Create("Backdrop");
    object.transform().SetPosition({0, 0, 5});
    auto& backdrop = object.AddComponent<SpriteRenderer>();
    backdrop.sprite = "backdrop";
    backdrop.faceCamera = true;
    backdrop.size = {100, 100};  // far wider than the view

    // No red may show, whether or not the renderer clears beneath a backdrop that hides
    // everything.
    EXPECT_TRUE(Near(Draw().At(540, 960), Rgb(90, 90, 90), 1));
    backdrop.size = {2, 2};  // no longer covers it
    const FramePixels partly = Draw();
    // The same object stays in the scene but is now small, so the decision about what to clear has
    // to be made anew for each picture.
    EXPECT_TRUE(Near(partly.At(10, 10), Rgb(255, 0, 0), 0));
    const Vector2 at = ScreenOf(camera, {0, 0, 5});
    EXPECT_TRUE(Near(partly.At(int(at.x), int(at.y)), Rgb(90, 90, 90), 1));
    // The clear fills exactly around it: no pixel is left as the frame began (black).
    for (int y = 0; y < 1920; ++y) EXPECT_FALSE(Near(partly.At(int(at.x), y), Rgb(0, 0, 0), 0)) << y;
    // Together with the column above, this row crosses all four edges of the backdrop, where a
    // strip missed by the clear would still be black.
    for (int x = 0; x < 1080; ++x) EXPECT_FALSE(Near(partly.At(x, int(at.y)), Rgb(0, 0, 0), 0)) << x;
    backdrop.size = {100, 100};
    backdrop.color = {1, 1, 1, 0.5f};  // covers, but lets the clear colour through
    // Half of 90 plus half of 255 is 172 in red, and half of 90 is 45 in green and blue. Without a
    // clear beneath, red would be 45 too. Size alone is therefore not enough to skip the clear:
    // the backdrop must also be opaque.
    EXPECT_TRUE(Near(Draw().At(540, 960), Rgb(172, 45, 45), 2));
}

TEST_F(SceneRendererTest, ScaledCopiesAreKeptOnlyForSizesThatStayAndWithinTwoScreens) {
    // A 2 x 2 checker, scaled: one image at a steady size, others resized every frame, one of
    // them larger than the screen (behind the others).
    const std::vector<unsigned char> checker = {255, 0, 0,   255, 0,   0, 255, 255,
                                                0,   0, 255, 255, 255, 0, 0,   255};
    renderer.sceneRenderer()->sprites().Register("checker", 2, 2, checker.data());
    GameObject& canvas = MakeCanvas();
    // Made first, so it lies behind the other two images, and half transparent.
    Image& huge = MakeImage(canvas.transform(), {540, 960}, {3000, 5000}, {1, 1, 1, 0.5f}, "checker");
    MakeImage(canvas.transform(), {300, 300}, {400, 400}, Color::WHITE, "checker");
    Image& growing = MakeImage(canvas.transform(), {800, 1400}, {100, 100}, Color::WHITE, "checker");
    const auto* copies = renderer.sceneRenderer()->painter().scaledCopies();
    // An assertion that stops the test, because the pointer is used after the loop.
    ASSERT_NE(copies, nullptr);
    for (int frame = 0; frame < 20; ++frame) {
        auto& growingRect = static_cast<RectTransform&>(growing.transform());
        // Width and height both change, from 100 x 100 to 233 x 195 in the last round, so no size
        // is ever seen in two frames running.
        growingRect.SetSizeDelta({100.0f + 7.0f * float(frame), 100.0f + 5.0f * float(frame)});
        // One pixel of width per frame is enough to make this a new size each time, although the
        // part on screen barely changes.
        static_cast<RectTransform&>(huge.transform()).SetSizeDelta({3000.0f + float(frame), 5000});
        const FramePixels frameDrawn = Draw();
        // The resized one still shows its source: red top-left, blue top-right.
        const float half = (100.0f + 7.0f * float(frame)) * 0.25f;
        // A quarter of the width from the centre is the middle of the left or right half. The
        // image is drawn without a kept copy here, and it still has to show the right quadrant in
        // every frame.
        EXPECT_GT(frameDrawn.At(int(800 - half), int(1400 + half)).r, 200) << frame;
        EXPECT_GT(frameDrawn.At(int(800 + half), int(1400 + half)).b, 200) << frame;
    }
    EXPECT_EQ(copies->count(), 1u) << "only the steady image's copy is kept";
    // The steady image's 400 x 400 pixels at four bytes each, 640000 in all. Anything left from
    // the resized images would add to this.
    EXPECT_EQ(copies->bytes(), size_t(400 * 400 * 4));
    // Two screens of 1080 x 1920 at four bytes a pixel, 16588800 bytes, are the most the renderer
    // may set aside for copies.
    EXPECT_LE(copies->budget(), size_t(2 * 1080 * 1920 * 4));
}

}  // namespace
}  // namespace engine
