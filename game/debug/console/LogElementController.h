#pragma once
// One entry of the log console: the full text of a message (severity line, separator, stack
// trace) in its severity's colour, and a counter of how often that exact text arrived. It hides
// while the filter of its severity is off. Made by LogDisplayManager from its template; it lives
// until the list pushes it out or is cleared, and disappears 0.1 s after that.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace game::KaltoDebugUtils {

class LogElementController : public engine::Component {
public:
    static constexpr float REMOVAL_DELAY = 0.1f;

    engine::Color errorTextColor{1.0f, 0.35f, 0.3f, 1.0f};
    engine::Ref<engine::Text> logText;
    engine::Ref<engine::Text> stackText;  // the repeat counter; the template's text until a repeat
    engine::LogType logType = engine::LogType::Info;
    int stackCount = 0;
    std::string fullLog;  // the key for merging

    // Listens to the console's filter changes from here until DestroySelf.
    void Initialize(const std::string& logString, engine::LogType type);
    void IncrementStackCount();
    void OnLogsToggled();
    // Bound to the entry's button: opens the details view.
    void ShowFullLogButtonClicked();
    engine::Color GetTextColorByTpe(engine::LogType type) const;
    void DestroySelf();
};

}  // namespace game::KaltoDebugUtils
