// Frame time of the software renderer at 1080 x 1920: billboard unit sprites in the world under
// a full overlay canvas (background, panels, buttons, cards, text).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/OffscreenRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteManifest.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Both anchors sit on one point, so the position counts from the parent's corner and the callers
// can lay out elements in plain canvas units.
GameObject& MakeElement(Transform& parent, Vector2 centre, Vector2 size) {
    GameObject& object = GameObject::CreateWith<RectTransform>("Element", &parent);
    // The cast holds because CreateWith made the object with a RectTransform as its transform.
    auto& rect = static_cast<RectTransform&>(object.transform());
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetAnchoredPosition(centre);
    rect.SetSizeDelta(size);
    return object;
}

void MakeImage(Transform& parent, Vector2 centre, Vector2 size, const char* sprite, Image::Type type) {
    Image& image = MakeElement(parent, centre, size).AddComponent<Image>();
    image.SetSprite(sprite);
    image.type = type;
}

void MakeText(Transform& parent, Vector2 centre, Vector2 size, const std::string& content) {
    Text& text = MakeElement(parent, centre, size).AddComponent<Text>();
    text.text = content;
    text.fontSize = 44;
    text.alignment = TextAnchor::MiddleCenter;
}

// With zero sprites the loop adds no units, which leaves the camera and the canvas alone.
void BuildScene(int sprites) {
    GameObject& camera = GameObject::Create("Camera");
    camera.transform().SetPosition({0, 10, -14});
    // From a height of 10, a pitch of 35 degrees meets the ground about 14.3 units ahead, near z =
    // 0.3, which is close to the middle of the block of 200 units.
    camera.transform().SetEulerAngles({35, 0, 0});
    camera.AddComponent<Camera>();
    const char* troops[] = {"rookie", "sniper", "grenadier", "gunner", "jeep", "tank"};
    for (int i = 0; i < sprites; ++i) {
        GameObject& unit = GameObject::Create("Unit");
        // Rows of twenty, one unit apart: unit 0 stands at x = -9.5, z = -4.5 and unit 199 at x =
        // 9.5, z = 4.5.
        unit.transform().SetPosition({float(i % 20) - 9.5f, 0.6f, float(i / 20) - 4.5f});
        auto& sprite = unit.AddComponent<SpriteRenderer>();
        // Both choices follow i, so even units are cop rookies, grenadiers and jeeps, and odd
        // units are pro snipers, gunners and tanks: six sprite names, not twelve.
        sprite.sprite = std::string(i % 2 ? "unit_pro_" : "unit_cop_") + troops[i % 6];
        sprite.faceCamera = true;
        sprite.size = {1.2f, 1.2f};
    }

    GameObject& canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas.AddComponent<Canvas>();
    // The elements are created from back to front: the full-screen background, then the panel,
    // then the text on it.
    MakeImage(canvas.transform(), {540, 960}, {1080, 1920}, "vignette", Image::Type::Simple);
    MakeImage(canvas.transform(), {540, 1800}, {1040, 200}, "panel_dark", Image::Type::Sliced);
    MakeText(canvas.transform(), {540, 1800}, {1000, 180}, "Gold 1250 <sprite name=icon_gold>  Medals 14");
    for (int i = 0; i < 3; ++i) {
        // Card centres fall at x = 200, 540 and 880; at a width of 280 that leaves 60 between
        // neighbours.
        const Vector2 at{200.0f + 340.0f * float(i), 380};
        MakeImage(canvas.transform(), at, {280, 380}, "card_rare", Image::Type::Sliced);
        MakeImage(canvas.transform(), at + Vector2{0, 40}, {200, 200}, "head_cop_rookie",
                  Image::Type::Simple);
        MakeText(canvas.transform(), at - Vector2{0, 130}, {260, 60}, "Rookie");
    }
    for (int i = 0; i < 4; ++i) {
        // Button centres run from x = 160 to 910 in steps of 250, which leaves 20 between buttons
        // 230 wide.
        MakeImage(canvas.transform(), {160.0f + 250.0f * float(i), 100}, {230, 110}, "button_blue",
                  Image::Type::Sliced);
        MakeImage(canvas.transform(), {160.0f + 250.0f * float(i), 105}, {70, 70}, "icon_settings",
                  Image::Type::Simple);
    }
}

void RendererFrameAtPhoneResolution(benchmark::State& state) {
    HeadlessPlatform platform;
    World world(platform);
    SpriteManifest::RegisterShippedSprites(world.GetSystem<SpriteRegistry>());
    BuildScene(int(state.range(0)));
    // The new objects go through one whole frame before anything is drawn.
    world.Step();
    OffscreenRenderer renderer(platform.ScreenSize());
    if (!renderer.IsReady()) {
        state.SkipWithError("no software renderer");
        return;
    }
    renderer.Render(world);  // loads textures and renders words once
    // The world is not stepped here, so the iterations draw the same scene and only drawing is
    // timed.
    for (auto _ : state) renderer.Draw(world);
    state.counters["frames_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

// The run without units gives the cost of the canvas; the difference between the two runs is the
// cost of 200 units.
BENCHMARK(RendererFrameAtPhoneResolution)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);
