#pragma once
// The overlay's frame counter: the frames of the window that closes at the first frame whose
// accumulated unscaled time passes one second, and that window's average frame time. It shows
// "---" until the first window closes. Numbers use a point as separator in every locale.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game::KaltoDebugUtils {

class FPSCounter : public engine::Component {
public:
    static constexpr float WINDOW_SECONDS = 1.0f;

    engine::Ref<engine::Text> fpsText;
    engine::Ref<engine::Text> frameTimeText;
    float timer = 0.0f;
    int frameCount = 0;

    void Start() override;
    void Update() override;
};

}  // namespace game::KaltoDebugUtils
