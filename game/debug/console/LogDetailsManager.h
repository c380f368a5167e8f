#pragma once
// The details view of the log console: the full text of one entry, with a button that copies it
// to the clipboard and one that closes the view. Lives in the debug overlay.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/ui/CanvasVisibilityController.h"

namespace game::KaltoDebugUtils {

class LogDetailsManager : public MonoSingleton<LogDetailsManager> {
public:
    engine::Ref<engine::Button> copyButton;
    engine::Ref<engine::Button> exitButton;
    engine::Ref<engine::Text> logText;
    engine::Ref<CanvasVisibilityController> canvasVisibility;

    void Awake() override;

    void ShowDetails(const std::string& log);
    void OnTapCopy();
    void OnTapExit();
};

}  // namespace game::KaltoDebugUtils
