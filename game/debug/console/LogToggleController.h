#pragma once
// One severity filter of the log console: its toggle shows or hides the entries of that
// severity, and its label counts the messages of that severity (merged repeats included) since
// its first frame or the last clear, as the label's original text followed by the count.
//
// The count is taken on whichever thread logged, so the count and its refresh flag are atomics,
// and a clear takes the count and resets it in one step: no message is lost or counted twice.

#include <atomic>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game::KaltoDebugUtils {

class LogToggleController : public engine::Component {
public:
    engine::LogType buttonLogType = engine::LogType::Info;
    engine::Ref<engine::Text> stackTxt;
    std::atomic<bool> needsUpdate{false};
    std::atomic<int> stackCount{0};
    std::string prefix;  // the label's text at creation
    engine::Ref<engine::Toggle> toggle;
    int countAtLastClear = 0;  // what the last clear took away

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateStackText();
    void OnClearButtonClicked();
    // The capture handler; any thread. Only the severity is used.
    void OnLogReceived(const std::string& message, const std::string& stackTrace, engine::LogType type);

private:
    bool listening_ = false;
};

}  // namespace game::KaltoDebugUtils
