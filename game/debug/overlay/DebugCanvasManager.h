#pragma once
// The root of the debug overlay of development builds: an open button, a close button and a
// main view with two tabs, the log console and the debug-button panel. It starts closed, with
// only the open button showing and the log tab selected.
//
// In a development build the first overlay becomes a root of its own and survives every scene
// load; a later copy (a scene started directly, then the entry scene's) destroys itself. In any
// other build the overlay switches itself off at creation.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/ui/CanvasVisibilityController.h"

namespace game::KaltoDebugUtils {

class DebugCanvasManager : public MonoSingleton<DebugCanvasManager> {
public:
    engine::Ref<engine::Button> showDebugButton;
    engine::Ref<engine::Button> hideDebugButton;
    engine::Ref<engine::Button> showLogsButton;
    engine::Ref<engine::Button> showControlsButton;
    engine::Ref<CanvasVisibilityController> mainView;
    engine::Ref<CanvasVisibilityController> logView;
    engine::Ref<CanvasVisibilityController> controlsView;

    void Awake() override;
    void Start() override;

    void OnTapShowDebug();
    void OnTapHideDebug();
    void OnTapShowLogs();
    void OnTapShowControls();
};

}  // namespace game::KaltoDebugUtils
