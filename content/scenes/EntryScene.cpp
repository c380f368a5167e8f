/*
 * Creates the start-up objects, each on a root of its own, and the loading screen. The loading
 * canvas hangs under the SceneLoader, so it goes wherever the loader goes, and the loader gets
 * pointers to the canvas's visibility controller and progress bar. The debug overlay is built
 * last.
 */
#include "content/scenes/EntryScene.h"

#include "content/debug/DebugOverlay.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/core/EntrySceneHandler.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/GameVersionHandler.h"
#include "game/framework/core/SDKInitializer.h"
#include "game/framework/scenes/SceneLoader.h"
#include "game/framework/ui/CanvasVisibilityController.h"

namespace content {

using namespace engine;

namespace {

// Far above the 10 to 30 that the home and battle scenes give their canvases, so the loading
// screen covers them.
constexpr int LOADING_CANVAS_SORT_ORDER = 1000;
const Color LOADING_BACKGROUND{0.09f, 0.11f, 0.16f, 1.0f};
const Color PROGRESS_FILL{0.35f, 0.78f, 0.36f, 1.0f};

// Every survivor is a root of its own, so each can be kept across scene loads.
template <class T>
T& CreateSurvivor(const std::string& name) {
    return GameObject::Create(name).AddComponent<T>();
}

void BuildSceneLoader() {
    game::SceneLoader& loader = CreateSurvivor<game::SceneLoader>("SceneLoader");
    GameObject& canvas = ui::MakeOverlayCanvas(
        {.name = "LoadingCanvas", .sortingOrder = LOADING_CANVAS_SORT_ORDER, .parent = &loader.transform()});
    canvas.AddComponent<CanvasGroup>();
    game::CanvasVisibilityController& visibility = canvas.AddComponent<game::CanvasVisibilityController>();
    visibility.startHidden = true;

    // The full-screen panel holds everything visible, so the anchors below are fractions of the
    // screen: the logo at 60% of its height, the title at 45%, the bar at 20%.
    Image& panel = ui::MakeImage(
        canvas,
        {.name = "Panel", .anchors = Anchors::Stretch(), .sprite = "white", .color = LOADING_BACKGROUND});
    ui::MakeImage(
        panel,
        {.name = "Logo", .anchors = Anchors::At(0.5f, 0.6f), .size = {320, 320}, .sprite = "icon_crown"});
    ui::MakeText(panel, {.name = "Title",
                         .anchors = Anchors::At(0.5f, 0.45f),
                         .size = {900, 160},
                         .text = "Volley",
                         .fontSize = 120});
    Slider& progress = ui::MakeProgressBar(panel, {.name = "ProgressBar",
                                                   .anchors = Anchors::At(0.5f, 0.2f),
                                                   .size = {760, 56},
                                                   .fillColor = PROGRESS_FILL});

    // Both pointers lead to objects under the loader itself, so they must not outlive that canvas.
    loader.visibility = &visibility;
    loader.progressSlider = &progress;
}

}  // namespace

void BuildEntryScene(Scene&) {
    CreateSurvivor<game::GameVersionHandler>("GameVersionHandler");
    CreateSurvivor<game::SDKInitializer>("SDKInitializer");
    CreateSurvivor<game::GameEvents>("GameEvents");
    BuildSceneLoader();
    // Created after BuildSceneLoader, so a loader with its screen and bar connected exists before
    // the handler does.
    CreateSurvivor<game::EntrySceneHandler>("EntrySceneHandler");
    BuildDebugOverlay();
}

}  // namespace content
