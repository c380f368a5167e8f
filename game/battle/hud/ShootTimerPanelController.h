#pragma once
// The player's shot timer. It runs from the tap on a squad's select button until the shot is
// released, the turn goes to another side or the time runs out. Past `showIndicatorDuration` its
// panel pops in with the remaining time and a pulsing clock; when `totalShootDuration` has passed
// it raises ShootTimerFinishedEvent and then passes the turn. A scene singleton of the battle
// scene.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/battle/turns/GameTurnManager.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class ShootTimerPanelController : public MonoSingleton<ShootTimerPanelController> {
public:
    static constexpr float PANEL_POP_SECONDS = 0.5f;
    static constexpr float CLOCK_FROM = 0.95f;
    static constexpr float CLOCK_TO = 1.1f;
    static constexpr float CLOCK_SECONDS = 0.75f;

    engine::Event<> ShootTimerFinishedEvent;
    float totalShootDuration = 10.0f;
    float showIndicatorDuration = 5.0f;
    engine::Ref<engine::RectTransform> timerPanel;
    engine::Ref<engine::Slider> timerSlider;
    engine::Ref<engine::RectTransform> clockIcon;
    bool isActive = false;  // the timer runs
    float selectionTimer = 0.0f;
    engine::TweenHandle clockLoopTween;
    bool flag = false;  // the panel popped in during this run

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void StartTimer() { isActive = true; }
    // Stops the timer and closes its panel at once.
    void CloseTimerPanel();
    // The shot time is over: the event, then the turn passes.
    void TimerFinished();
    void OnTurnChangedEvent(GameTurnManager::TurnType turnType, int turnCount);

private:
    void PopInPanel();

    engine::Ref<GameTurnManager> turnEvents_;
};

}  // namespace game
