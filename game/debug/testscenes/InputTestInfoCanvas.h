#pragma once
// An on-screen readout of the touch input for a test scene: whether a level runs, the touch
// state, the finger's screen position and the touch data of the last notification. It shows
// the manager's current data on its first frame and refreshes on every touch event until it is
// destroyed. Numbers use a point as separator in every locale.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/framework/input/InputManager.h"

namespace game::KaltoDebugUtils {

class InputTestInfoCanvas : public engine::Component {
public:
    engine::Ref<engine::Text> infoText;

    void Start() override;
    void OnDestroy() override;

    void PrintData(InputManager::TouchData data);
    // The readout for `data`, with the manager's state and the level flag.
    static std::string Readout(const InputManager& input, bool isLevelActive,
                               const InputManager::TouchData& data);

private:
    engine::Ref<InputManager> input_;
};

}  // namespace game::KaltoDebugUtils
