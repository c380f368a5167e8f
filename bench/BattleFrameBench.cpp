// Frame time of the software renderer at 1080 x 1920 in a typical battle frame: the background
// billboard behind the field, 200 unit sprites, and an overlay canvas of 40 images (sliced panels
// and buttons, cards, icons, bars, a dimming rectangle) and 10 labels. With
// VOLLEY_BENCH_FRAMES=DIR the drawn frame is also written to DIR/TypicalBattleFrame.png, to compare
// pictures before and after a change to the renderer.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "content/ui/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/OffscreenRenderer.h"
#include "engine/platform/sdl/renderer/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteManifest.h"
#include "engine/ui/SpriteRegistry.h"

namespace {

using namespace engine;
using content::Anchors;
namespace ui = content::ui;

constexpr int UNIT_SPRITES = 200;
const Color HALF_BLACK{0.0f, 0.0f, 0.0f, 0.5f};

// Builds the world-space part of the picture: a camera, one backdrop and two facing blocks of
// units. The objects are not returned; GameObject::Create is called while the caller's world and
// ConstructionScope are alive.
void BuildField() {
    GameObject& camera = GameObject::Create("Main Camera");
    camera.transform().SetPosition({0, 12, -16});
    camera.transform().SetEulerAngles({35, 0, 0});
    camera.AddComponent<Camera>();

    GameObject& background = GameObject::Create("Background");
    background.transform().SetLocalPosition({0, 0, 40});
    auto& billboard = background.AddComponent<SpriteRenderer>();
    billboard.sprite = "background_city";
    // 54 by 96 has the same 9:16 shape as the 1080 x 1920 screen. At z = 40 the backdrop lies well
    // beyond the last unit row at z = 8.5.
    billboard.size = {54.0f, 96.0f};
    billboard.faceCamera = true;

    const char* troops[] = {"rookie", "sniper", "grenadier", "gunner", "jeep", "tank"};
    for (int i = 0; i < UNIT_SPRITES; ++i) {
        GameObject& unit = GameObject::Create("Unit");
        const bool cop = i < UNIT_SPRITES / 2;
        // Restarts the count for the second half, so both sides fill the same grid of ten columns
        // and ten rows.
        const int slot = i % (UNIT_SPRITES / 2);
        // The remainder picks the column and the integer division the row. Unit 137 is on the
        // second side with slot 37: x = 7 - 4.5 = 2.5 and z = 4 + 3 * 0.5 = 5.5. The sides span z
        // from -6 to -1.5 and from 4 to 8.5, so they never overlap.
        unit.transform().SetPosition(
            {float(slot % 10) - 4.5f, 0.6f, (cop ? -6.0f : 4.0f) + float(slot / 10) * 0.5f});
        auto& sprite = unit.AddComponent<SpriteRenderer>();
        // The 6 must match the length of troops. Cycling by index gives neighbours in a row
        // different sprites and uses twelve sprites in all; unit 137 gets 137 % 6 = 5,
        // "unit_pro_tank". The std::string around the prefix is what makes + join text, as two
        // char pointers can't be added.
        sprite.sprite = std::string(cop ? "unit_cop_" : "unit_pro_") + troops[i % 6];
        sprite.faceCamera = true;
        sprite.size = {1.2f, 1.2f};
    }
}

// The battle's interface: 40 images and 10 labels.
void BuildHud() {
    // The image count is 1 dim, 8 in the top bar, 2 for the timer, 10 for the squads, 12 for the
    // cards, 2 for the hint and 5 in the corner row. The labels are 3 in the top bar, 3 on the
    // cards, and Seconds, Round, HintText and Turn. Adding or dropping an element changes the
    // workload, so times from before and after no longer compare.
    GameObject& canvas = ui::MakeOverlayCanvas({.name = "Hud", .sortingOrder = 10});
    // Stretched with the canvas and only 20% opaque, so blending over a large area is part of the
    // measured frame.
    ui::MakeImage(canvas, {.name = "Dim", .anchors = Anchors::Stretch(), .color = {0, 0, 0, 0.2f}});

    Image& bar = ui::MakeImage(canvas, {.name = "TopBar",
                                        .anchors = Anchors::Top(),
                                        .position = {0, -110},
                                        .size = {1040, 200},
                                        .sprite = "panel_dark",
                                        .color = {1, 1, 1, 0.9f},
                                        .type = Image::Type::Sliced});
    ui::MakeImage(
        bar, {.name = "Gold", .anchors = Anchors::At(0.08f, 0.5f), .size = {84, 84}, .sprite = "icon_gold"});
    ui::MakeText(
        bar, {.name = "GoldCount", .anchors = Anchors::At(0.25f, 0.5f), .size = {220, 80}, .text = "1250"});
    for (int side = 0; side < 2; ++side) {
        // x is a reference point inside the bar, not on the screen: side 0 puts its head at 0.33
        // and its bar at 0.46, side 1 at 0.69 and 0.82.
        const float x = side == 0 ? 0.42f : 0.78f;
        ui::MakeImage(bar, {.name = "Head",
                            .anchors = Anchors::At(x - 0.09f, 0.5f),
                            .size = {90, 90},
                            .sprite = side == 0 ? "head_cop_rookie" : "head_pro_rookie"});
        ui::MakeImage(bar, {.name = "Back",
                            .anchors = Anchors::At(x + 0.04f, 0.35f),
                            .size = {220, 36},
                            .sprite = "bar_back",
                            .type = Image::Type::Sliced});
        // Shares the anchor of the back and is 8 smaller each way, which leaves a rim of 4 around
        // it. Filled with an amount of 0.7 brings the partly drawn image type into the frame
        // beside the sliced ones.
        ui::MakeImage(bar, {.name = "Fill",
                            .anchors = Anchors::At(x + 0.04f, 0.35f),
                            .size = {212, 28},
                            .sprite = "bar_fill",
                            .color = side == 0 ? Color{0.3f, 0.6f, 1, 1} : Color{1, 0.35f, 0.3f, 1},
                            .type = Image::Type::Filled,
                            .fillAmount = 0.7f});
        ui::MakeText(bar, {.name = "Name",
                           .anchors = Anchors::At(x + 0.04f, 0.7f),
                           .size = {240, 50},
                           .text = side == 0 ? "You" : "Rival",
                           .fontSize = 36});
    }

    ui::MakeImage(
        canvas, {.name = "Timer", .anchors = Anchors::At(0.9f, 0.82f), .size = {160, 160}, .sprite = "ring"});
    // Same anchor as the ring and half its size, so the icon sits in the middle of it.
    ui::MakeImage(
        canvas,
        {.name = "Clock", .anchors = Anchors::At(0.9f, 0.82f), .size = {80, 80}, .sprite = "icon_clock"});
    ui::MakeText(canvas,
                 {.name = "Seconds", .anchors = Anchors::At(0.9f, 0.76f), .size = {160, 60}, .text = "12"});
    ui::MakeText(canvas, {.name = "Round",
                          .anchors = Anchors::At(0.5f, 0.72f),
                          .size = {600, 120},
                          .text = "Round 1",
                          .fontSize = 96});

    const char* heads[] = {"head_cop_rookie", "head_cop_sniper", "head_cop_grenadier", "head_cop_gunner",
                           "head_cop_tank"};
    // Anchors run 0.12, 0.31, 0.5, 0.69, 0.88. On a canvas 1080 wide the step is about 205, so
    // buttons 190 wide stand about 15 apart. The loop reads all five heads; the cards below reuse
    // the first three.
    for (int i = 0; i < 5; ++i) {
        Image& squad = ui::MakeImage(canvas, {.name = "Squad",
                                              .anchors = Anchors::At(0.12f + 0.19f * float(i), 0.06f),
                                              .size = {190, 110},
                                              .sprite = "button_blue",
                                              .type = Image::Type::Sliced});
        ui::MakeImage(squad, {.name = "Head", .size = {70, 70}, .sprite = heads[i]});
    }
    for (int i = 0; i < 3; ++i) {
        // Each card is the parent of its head, star, button and label, so their positions are
        // offsets within the card and moving the card's anchor moves them along.
        Image& card = ui::MakeImage(canvas, {.name = "Card",
                                             .anchors = Anchors::At(0.2f + 0.3f * float(i), 0.3f),
                                             .size = {280, 380},
                                             .sprite = "card_rare",
                                             .type = Image::Type::Sliced});
        ui::MakeImage(card, {.name = "Head", .position = {0, 40}, .size = {200, 200}, .sprite = heads[i]});
        ui::MakeImage(card,
                      {.name = "Star", .position = {100, 150}, .size = {60, 60}, .sprite = "icon_star"});
        ui::MakeImage(card, {.name = "Pick",
                             .position = {0, -150},
                             .size = {200, 60},
                             .sprite = "button_green",
                             .type = Image::Type::Sliced});
        ui::MakeText(
            card,
            {.name = "Troop", .position = {0, -95}, .size = {260, 50}, .text = "Rookie x3", .fontSize = 36});
    }
    // Half-transparent black colours a sliced panel here, so this panel is blended over what lies
    // behind it rather than simply covering it.
    Image& hint = ui::MakeImage(canvas, {.name = "Hint",
                                         .anchors = Anchors::At(0.5f, 0.55f),
                                         .size = {700, 140},
                                         .sprite = "panel",
                                         .color = HALF_BLACK,
                                         .type = Image::Type::Sliced});
    ui::MakeImage(
        hint, {.name = "Hand", .anchors = Anchors::At(0.1f, 0.5f), .size = {90, 90}, .sprite = "icon_hand"});
    ui::MakeText(
        hint,
        {.name = "HintText", .size = {520, 120}, .text = "Drag to aim, release to shoot", .fontSize = 40});
    ui::MakeText(canvas, {.name = "Turn",
                          .anchors = Anchors::At(0.5f, 0.64f),
                          .size = {700, 80},
                          .text = "Your turn",
                          .fontSize = 56});
    const char* corners[] = {"icon_settings", "icon_trophy", "icon_medal", "dot", "dot"};
    // The count must match corners; "dot" is listed twice to fill the row of five.
    for (int i = 0; i < 5; ++i) {
        ui::MakeImage(canvas, {.name = "Corner",
                               .anchors = Anchors::At(0.06f + 0.08f * float(i), 0.9f),
                               .size = {70, 70},
                               .sprite = corners[i]});
    }
}

// Times drawing alone: the world is built, stepped once and then left still, so each iteration
// draws the same picture. The platform is declared before the world and the world before the
// renderer, so they are destroyed in the opposite order and the world never outlives the platform
// it was given.
void TypicalBattleFrame(benchmark::State& state) {
    HeadlessPlatform platform;
    World world(platform);
    // Done before the scene is built, since the objects refer to their sprites by name.
    SpriteManifest::RegisterShippedSprites(world.GetSystem<SpriteRegistry>());
    {
        // The scope lasts for this block only: it covers the building of both halves and has ended
        // before the first step.
        ConstructionScope scope;
        BuildField();
        BuildHud();
    }
    world.Step();
    OffscreenRenderer renderer(platform.ScreenSize());
    // Leaves before the timing loop, so a machine without the renderer reports a skipped benchmark
    // and not a meaningless time.
    if (!renderer.IsReady()) {
        state.SkipWithError("no software renderer");
        return;
    }
    renderer.Render(world);  // loads textures and renders words once
    for (auto _ : state) renderer.Draw(world);
    // kIsRate divides the iteration count by the measured time: 300 draws in 2 seconds are
    // reported as 150.
    state.counters["frames_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // Comes after the timing loop, so reading back the pixels and writing the PNG don't count. A
    // variable that is unset or empty writes nothing.
    if (const char* folder = std::getenv("VOLLEY_BENCH_FRAMES"); folder && *folder) {
        SavePng(renderer.ReadPixels(), Paths::Combine(folder, "TypicalBattleFrame.png"));
    }
}

}  // namespace

BENCHMARK(TypicalBattleFrame)->Unit(benchmark::kMillisecond);
