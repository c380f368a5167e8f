/*
 * Pops the round banner in and shrinks it away again with scale tweens. Both methods kill the
 * panel's running tweens first, so opening during a close also drops the pending switch-off that
 * would hide the new banner.
 */
#include "game/battle/hud/RoundInfoPanelController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/battle/turns/FightManager.h"

namespace game {

void RoundInfoPanelController::OpenRoundInfoPanel() {
    if (!RoundInfoPanel) return;
    engine::Tweens::Kill(RoundInfoPanel.Get());
    RoundInfoPanel->gameObject().SetActive(true);
    // The count is read once at opening, so it must already be that of the coming round; without a
    // FightManager the banner shows 1.
    const int round = FightManager::instance ? FightManager::instance->FightCount : 1;
    if (roundText) roundText->text = "Round " + std::to_string(round);
    engine::TweenScale(*RoundInfoPanel, 1.0f, OPEN_SECONDS)
        .From(engine::Vector3(0.0f))
        .SetEase(engine::Ease::OutCubic);
}

void RoundInfoPanelController::CloseRoundInfoPanel() {
    if (!RoundInfoPanel) return;
    engine::Tweens::Kill(RoundInfoPanel.Get());
    engine::Ref<engine::GameObject> panel(RoundInfoPanel->gameObject());
    engine::TweenScale(*RoundInfoPanel, 0.0f, CLOSE_SECONDS)
        .From(engine::Vector3(1.0f))
        .SetEase(engine::Ease::Linear)
        .OnComplete([panel] {
            if (panel) panel->SetActive(false);
        });
}

}  // namespace game
