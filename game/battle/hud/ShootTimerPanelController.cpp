/*
 * Counts the shot time up in Update and shows it as a bar that runs down. A run has three stages:
 * silent counting, the popped-in panel with its falling bar, then TimerFinished, which hands the
 * turn on. CloseTimerPanel puts the clock, both flags and the visuals back to their resting state,
 * so the next run counts from 0 again.
 */
#include "game/battle/hud/ShootTimerPanelController.h"

#include "engine/core/Time.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"

namespace game {

void ShootTimerPanelController::Start() {
    if (timerPanel) timerPanel->SetLocalScale(engine::Vector3(0.0f));
    turnEvents_ = GameTurnManager::instance;
    if (turnEvents_)
        turnEvents_->TurnChangedEvent.AddListener(this, &ShootTimerPanelController::OnTurnChangedEvent);
}

void ShootTimerPanelController::OnDestroy() {
    if (turnEvents_)
        turnEvents_->TurnChangedEvent.RemoveListener(this, &ShootTimerPanelController::OnTurnChangedEvent);
    clockLoopTween.Kill();
}

void ShootTimerPanelController::OnTurnChangedEvent(GameTurnManager::TurnType turnType, int) {
    if (turnType != GameTurnManager::TurnType::Player) CloseTimerPanel();
}

void ShootTimerPanelController::Update() {
    if (!isActive) return;
    selectionTimer += engine::Time::deltaTime();
    if (selectionTimer > totalShootDuration) {
        TimerFinished();
        return;
    }
    if (selectionTimer <= showIndicatorDuration) return;
    if (!flag) {
        flag = true;
        PopInPanel();
    }
    // With the default times the bar is first seen about half full, 1 - 5/10 = 0.5, and nears 0 as
    // the time runs out.
    if (timerSlider) timerSlider->SetValue(1.0f - selectionTimer / totalShootDuration);
}

void ShootTimerPanelController::PopInPanel() {
    if (timerPanel) {
        // A scale tween still running from an earlier pop would fight the new one over the same
        // transform.
        engine::Tweens::Kill(timerPanel.Get());
        engine::TweenScale(*timerPanel, 1.0f, PANEL_POP_SECONDS)
            .From(engine::Vector3(0.0f))
            .SetEase(engine::Ease::OutBack);
    }
    clockLoopTween.Kill();
    if (clockIcon) {
        clockLoopTween = engine::TweenScalePulse(*clockIcon, CLOCK_FROM, CLOCK_TO, CLOCK_SECONDS);
    }
}

void ShootTimerPanelController::TimerFinished() {
    ShootTimerFinishedEvent.Raise();
    clockLoopTween.Kill();
    isActive = false;
    selectionTimer = 0.0f;
    CloseTimerPanel();
    // Passing the turn comes last, so its listeners find the timer already stopped and back at 0.
    if (GameTurnManager::instance) GameTurnManager::instance->ChangedTurn();
}

void ShootTimerPanelController::CloseTimerPanel() {
    isActive = false;
    flag = false;
    if (timerPanel) {
        engine::Tweens::Kill(timerPanel.Get());
        timerPanel->SetLocalScale(engine::Vector3(0.0f));
    }
    if (timerSlider) timerSlider->SetValue(0.0f);
    clockLoopTween.Kill();
    if (clockIcon) clockIcon->SetLocalScale(engine::Vector3(1.0f));
    selectionTimer = 0.0f;
}

}  // namespace game
