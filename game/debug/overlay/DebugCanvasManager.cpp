/*
 * Wires four buttons to view changes and keeps the overlay across scene loads. Opening and closing
 * swap the two outer buttons and fade the main view; the tab handlers fade only the log and
 * controls views, so the chosen tab is kept while the overlay is closed.
 */
#include "game/debug/overlay/DebugCanvasManager.h"

#include "engine/core/Prefab.h"
#include "game/debug/DevelopmentBuild.h"

namespace game::KaltoDebugUtils {

namespace {

void Listen(const engine::Ref<engine::Button>& button, DebugCanvasManager* owner,
            void (DebugCanvasManager::*handler)()) {
    if (button) button->onClick.AddListener(owner, handler);
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void Fade(const engine::Ref<CanvasVisibilityController>& view, bool in) {
    if (!view) return;
    if (in) {
        view->Show();
    } else {
        view->Hide();
    }
}

}  // namespace

void DebugCanvasManager::Awake() {
    MonoSingleton::Awake();
    if (!IsDevelopmentBuild() || IsStray()) {
        gameObject().SetActive(false);
        // Leaving here means that a switched-off copy gets no click listeners and is not marked to
        // survive scene loads.
        return;
    }
    // Detached first, so the overlay's survival does not hang on a parent that the next scene load
    // removes.
    transform().SetParent(nullptr);
    engine::DontDestroyOnLoad(gameObject());
    Listen(showDebugButton, this, &DebugCanvasManager::OnTapShowDebug);
    Listen(hideDebugButton, this, &DebugCanvasManager::OnTapHideDebug);
    Listen(showLogsButton, this, &DebugCanvasManager::OnTapShowLogs);
    Listen(showControlsButton, this, &DebugCanvasManager::OnTapShowControls);
}

void DebugCanvasManager::Start() {
    // Going through the tap handlers gives the buttons and views a known start state, however the
    // scene had them set.
    OnTapHideDebug();
    OnTapShowLogs();
}

void DebugCanvasManager::OnTapShowDebug() {
    SetShown(showDebugButton, false);
    SetShown(hideDebugButton, true);
    Fade(mainView, true);
}

void DebugCanvasManager::OnTapHideDebug() {
    SetShown(showDebugButton, true);
    SetShown(hideDebugButton, false);
    Fade(mainView, false);
}

void DebugCanvasManager::OnTapShowLogs() {
    Fade(controlsView, false);
    Fade(logView, true);
}

void DebugCanvasManager::OnTapShowControls() {
    Fade(logView, false);
    Fade(controlsView, true);
}

}  // namespace game::KaltoDebugUtils
