/*
 * Exercises the log console and the button registry by hand. Start registers a button whose action
 * calls back into this object, OnDestroy takes it away again, and LateUpdate writes a burst of
 * messages when a touch starts.
 */
#include "game/debug/testscenes/DebugLogTester.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/debug/controls/DebugControlsManager.h"
#include "game/framework/input/InputManager.h"

namespace game::KaltoDebugUtils {

namespace {

std::string SecondsAsText(float seconds) {
    char text[32];
    // to_chars writes the shortest digits that read back as the same float, such as 12.5, and adds
    // no terminator, so the string has to end at written.ptr.
    const auto written = std::to_chars(text, text + sizeof text, seconds);
    return std::string(text, written.ptr);
}

}  // namespace

void DebugLogTester::Start() {
    controlRef = DebugControlsManager::RegisterControl("Log Tester", [this] { DebugControlTest(); });
}

void DebugLogTester::OnDestroy() {
    // The button's action captures this, so the button must not outlive the component.
    DebugControlsManager::RemoveControl(controlRef);
}

void DebugLogTester::DebugControlTest() {
    engine::Log::Info("Hello from debug control!");
}

void DebugLogTester::LateUpdate() {
    if (!InputManager::instance || InputManager::instance->touchState != InputManager::TouchState::Start)
        return;
    engine::Log::Info("This is a regular log.");
    engine::Log::Warning(
        "This is a very, very long warning. This is a very, very long warning. This is a very, very long "
        "warning.");
    engine::Log::Error("This is an error.");
    engine::Log::Exception("This is an exception.");
    engine::Log::Info("This is an unique log: " + SecondsAsText(engine::Time::time()));
}

}  // namespace game::KaltoDebugUtils
