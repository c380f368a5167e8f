#pragma once
// The example of the debug overlay: a "Log Tester" debug button that logs a greeting, and five
// messages of every severity written in each frame in which a touch begins (four always the
// same, so the console merges them, and one that differs every time). Its button lives from its
// first frame until it is destroyed; outside development builds the handle is Invalid and the
// messages still go to the log.

#include "engine/core/Component.h"
#include "game/debug/controls/DebugControlRef.h"

namespace game::KaltoDebugUtils {

class DebugLogTester : public engine::Component {
public:
    DebugControlRef controlRef = DebugControlRef::Invalid;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void DebugControlTest();
};

}  // namespace game::KaltoDebugUtils
