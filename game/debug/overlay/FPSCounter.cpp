/*
 * Measures frame rate over windows of about a second, adding up unscaled time so that slow motion
 * or a pause through the time scale does not distort the result.
 */
#include "game/debug/overlay/FPSCounter.h"

#include <string>

#include "engine/core/Time.h"
#include "game/debug/InvariantFormat.h"

namespace game::KaltoDebugUtils {

namespace {
constexpr int FRAME_TIME_DECIMALS = 2;

void Show(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}
}  // namespace

void FPSCounter::Start() {
    Show(fpsText, "---");
    Show(frameTimeText, "---ms");
}

void FPSCounter::Update() {
    timer += engine::Time::unscaledDeltaTime();
    frameCount += 1;
    if (timer <= WINDOW_SECONDS) return;
    // With frames of 0.03 s, 33 of them make 0.99 and the window stays open; the 34th makes 1.02,
    // so the labels read 34 and 30.00ms.
    const double frameMilliseconds = double(timer) / double(frameCount) * 1000.0;
    Show(fpsText, std::to_string(frameCount));
    Show(frameTimeText, InvariantFormat::Fixed(frameMilliseconds, FRAME_TIME_DECIMALS) + "ms");
    timer = 0.0f;
    frameCount = 0;
}

}  // namespace game::KaltoDebugUtils
