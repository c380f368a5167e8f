/*
 * Checks what a sprite's material settings do to its drawing, first as numbers and then as pixels.
 * Two tests set material properties on a new sprite and read the colour, blend and pulse that
 * ShadeSprite works out. The last one registers the sprite pictures, draws a whole world through
 * an OffscreenRenderer and measures where the sprite's pixels lie.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/sdl/OffscreenRenderer.h"
#include "engine/platform/sdl/renderer/SpriteShading.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteManifest.h"
#include "engine/ui/SpriteRegistry.h"
#include "tests/engine/platform/sdl/PixelChecks.h"
#include "tests/support/Matchers.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

using testing_support::Near;

class SpriteShadingTest : public ::testing::Test {
protected:
    SpriteRenderer& MakeSprite() {
        SpriteRenderer& sprite = GameObject::Create("Sprite").AddComponent<SpriteRenderer>();
        sprite.sprite = "unit_cop_rookie";
        return sprite;
    }

    testing_support::TestWorld test;
};

TEST_F(SpriteShadingTest, TheOpaqueSetUpIgnoresOpacityAndTheTransparentOneFades) {
    struct Case {
        const char* name;
        float surface;  // -1: no set-up at all
        float alpha;
        float tintAlpha;
        float expectedAlpha;
    };
    // The last number is the alpha expected: 0.4 * 1 = 0.4 without a set-up, 0.4 * 0.5 = 0.2 when
    // transparent, and 1 when opaque, whatever the two alphas are.
    const Case cases[] = {
        {"no set-up", -1.0f, 0.4f, 1.0f, 0.4f},
        {"transparent", 1.0f, 0.4f, 0.5f, 0.2f},
        {"opaque", 0.0f, 0.4f, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer& sprite = MakeSprite();
        Material& material = *sprite.material();
        if (c.surface >= 0.0f) material.SetFloat("_Surface", c.surface);
        material.SetFloat("_alpha", c.alpha);
        material.SetColor("_baseColor", {0.5f, 0.25f, 1.0f, c.tintAlpha});
        const SpriteShading shading = ShadeSprite(sprite);
        EXPECT_TRUE(Near(shading.color, {0.5f, 0.25f, 1.0f, c.expectedAlpha}));
        EXPECT_EQ(shading.blend, PaintBlend::Alpha);
        EXPECT_FALSE(shading.pulses);
    }
}

TEST_F(SpriteShadingTest, APulseLightsTheSpriteWhiteAndAnAdditiveSetUpAdds) {
    SpriteRenderer& sprite = MakeSprite();
    sprite.material()->SetFloat("_pulse", 1.0f);
    // A destination blend of 1 is enough to change the result from Alpha, as in the cases above,
    // to Additive.
    sprite.material()->SetInt("_DstBlend", 1);
    const SpriteShading shading = ShadeSprite(sprite);
    EXPECT_TRUE(shading.pulses);
    EXPECT_TRUE(Near(shading.pulseLight, {1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(shading.blend, PaintBlend::Additive);
}

TEST_F(SpriteShadingTest, ACameraFacingSpriteTurnedAwayIsDrawnMirrored) {
    SpriteManifest::RegisterShippedSprites(test.world().GetSystem<SpriteRegistry>());
    test.platform().SetScreenSize({400, 400});
    OffscreenRenderer renderer{{400, 400}};
    ASSERT_TRUE(renderer.IsReady());
    GameObject& eye = GameObject::Create("Camera");
    eye.transform().SetPosition({0, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();
    camera.backgroundColor = Color::BLACK;
    // A 20 degree view from 10 units away is about 2 * 10 * tan(10) = 3.5 units high, so the
    // 3-unit sprite fills most of the picture and its lean spans many pixels.
    camera.fieldOfView = 20.0f;
    SpriteRenderer& sprite = MakeSprite();
    sprite.faceCamera = true;
    sprite.size = {3, 3};

    // The horizontal centre of what is drawn: the sprite's gun makes it lean one way.
    auto leaning = [&] {
        test.RunFrames(1);
        const FramePixels frame = renderer.Render(test.world());
        double sum = 0, count = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                if (sdl_test::Near(frame.At(x, y), sdl_test::Rgb(0, 0, 0), 8)) continue;
                sum += x;
                count += 1;
            }
        }
        // Mean x less the middle of the picture: a mean of 212 in 400 pixels gives 12. An empty
        // picture gives 0, which fails the check for more than 6 below.
        return count > 0 ? sum / count - frame.width / 2.0 : 0.0;
    };
    const double facing = leaning();
    // Half a turn about y shows the sprite's back, and the mirrored drawing turns a lean of 12
    // into about -12.
    sprite.transform().SetLocalEulerAngles({0, 180, 0});
    const double turned = leaning();
    EXPECT_GT(std::abs(facing), 6.0);
    EXPECT_NEAR(turned, -facing, 4.0);  // pixel rounding
}

}  // namespace
}  // namespace engine
