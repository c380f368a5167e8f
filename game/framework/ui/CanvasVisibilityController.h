#pragma once
// Fades a user-interface subtree in (Show) or out (Hide) through its CanvasGroup, after every
// frame. Settled values are exactly 0 or 1; pointer input is taken only above 0.99 opacity. The
// subtree stays active while hidden.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/ui/BlendableFloat.h"

namespace game {

class CanvasVisibilityController : public engine::Component {
public:
    static constexpr float DEFAULT_SMOOTHING = 15.0f;

    bool startHidden = false;
    engine::Ref<engine::CanvasGroup> canvas;
    BlendableFloat alpha = MakeDefaultAlpha();

    void Awake() override;
    void LateUpdate() override;

    void Show() { alpha.targetValue = 1.0f; }
    void Hide() { alpha.targetValue = 0.0f; }
    void Toggle() { alpha.targetValue = alpha.targetValue < 0.5f ? 1.0f : 0.0f; }

private:
    static BlendableFloat MakeDefaultAlpha() {
        BlendableFloat value;
        value.smoothing = DEFAULT_SMOOTHING;
        return value;
    }
    void Apply();
};

}  // namespace game
