#pragma once
// A stick-and-arrow widget at the press point of the player's aim: it turns toward the drag and
// grows with it (20 units wide at no drag, 85 from a drag of 1.5 screen widths). It shows only
// while the player may aim (the player's turn with a squad selected), and every release or end
// of the shot time hides it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/input/InputManager.h"

namespace game {

class ShootTimerPanelController;

class DirectionIndicatorArrowUIController : public engine::Component {
public:
    static constexpr float MIN_WIDTH = 20.0f;
    static constexpr float GROWTH = 65.0f;
    static constexpr float FULL_DRAG = 1.5f;  // screen widths

    engine::Ref<engine::RectTransform> stickImg;
    engine::Ref<engine::RectTransform> stickBG;
    engine::Vector2 startPos{0, 0};  // screen widths

    void Start() override;
    void OnDestroy() override;

    void OnTouchStartEvent(InputManager::TouchData data);
    void OnTouchContinueEvent(InputManager::TouchData data);
    void OnTouchEndEvent(InputManager::TouchData data);
    void OnShootTimerFinishedEvent();

private:
    static bool IsAiming();
    void HideWidget();

    engine::Ref<InputManager> input_;
    engine::Ref<ShootTimerPanelController> shotTimer_;
};

}  // namespace game
