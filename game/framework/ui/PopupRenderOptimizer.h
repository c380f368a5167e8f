#pragma once
// Stops drawing a popup's canvas once its fade is below 0.01 and draws it again above that.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class PopupRenderOptimizer : public engine::Component {
public:
    static constexpr float CULL_THRESHOLD = 0.01f;

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool culled = false;

    void Awake() override;
    void Update() override;
};

}  // namespace game
