/*
 * Decides what follows a round's end. ShowPanel either settles the level through EndLevel or
 * builds a tween sequence that shows the result and finishes by calling HidePanel. HidePanel
 * builds a second sequence, whose completion runs StartNextRound. Both sequences share
 * panelSequence, so starting one kills the other, and the plate positions saved in Awake are the
 * resting places they move to and from.
 */
#include "game/battle/round/SectionManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "game/battle/hud/TurnUIManager.h"
#include "game/battle/popups/FailPopup.h"
#include "game/battle/popups/WinPopup.h"
#include "game/battle/round/SectionAnimation.h"
#include "game/battle/selection/CharacterSellectionPopup.h"
#include "game/battle/selection/EnemySelectionPopupUp.h"
#include "game/battle/sides/ChoosingSideManager.h"
#include "game/battle/sides/OpponentSellection.h"
#include "game/battle/spawning/EnemyCharacterSpawner.h"
#include "game/battle/turns/GameTurnManager.h"
#include "game/home/leaderboard/LeaderboardManager.h"
#include "game/home/profile/NameChangePopup.h"

namespace game {

namespace {

// Read anew on each call, so a changed screen height is followed when the plates leave.
engine::Vector2 OffScreen() {
    return {0.0f, float(engine::World::Current().platform().ScreenSize().y)};
}

}  // namespace

void SectionManager::Awake() {
    MonoSingleton::Awake();
    canvasVisibility = engine::Ref<CanvasVisibilityController>(GetComponent<CanvasVisibilityController>());
    panelRect = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&transform()));
    // Both plates wait one screen height away: the player's below, the opponent's above.
    if (playerPanelRect) {
        // The authored position is saved before the plate is moved away; ShowPanel brings the
        // plate back to it.
        playerTargetPos = playerPanelRect->anchoredPosition();
        playerPanelRect->SetAnchoredPosition(playerTargetPos - OffScreen());
    }
    if (opponentPanelRect) {
        opponentTargetPos = opponentPanelRect->anchoredPosition();
        opponentPanelRect->SetAnchoredPosition(opponentTargetPos + OffScreen());
    }
}

void SectionManager::ShowPanel(bool isPlayerLoosing) {
    if (isLevelOver) {
        engine::Log::Info(std::string(LATE_REPORT_LINE) + "a further round end is ignored");
        return;
    }
    SetPlayerStat();
    SetOpponentStat();
    const TurnUIManager* display = TurnUIManager::instance.Get();
    // The health indexes count lost rounds and must already include this one, as nothing here
    // raises them. At 1 the result panel is shown, at 2 the level ends. The player is checked
    // first, so the level is lost if both stand at 2.
    if (display && display->playerHealthIndex >= ROUNDS_TO_LOSE) {
        // Returns before RoundFinishedEvent, so the deciding round raises neither round event from
        // here.
        EndLevel(false);
        return;
    }
    if (display && display->opponentHealthIndex >= ROUNDS_TO_LOSE) {
        EndLevel(true);
        return;
    }

    if (canvasVisibility) canvasVisibility->Show();
    panelSequence.Kill();
    engine::Sequence& sequence = engine::Tweens::Sequence();
    sequence.SetTarget(this);
    panelSequence = sequence;
    // Raised while the sequence is still being built, so listeners reset their state before the
    // plates start to move.
    RoundFinishedEvent.Raise();

    // An empty step for the plates to join, so both start together and either may be missing. With
    // all parts set, the plates take 0 to 0.2 s, the shake 0.2 to 0.4 s and the divider 0.4 to 0.7
    // s; then the stones start, and HidePanel follows at 2.2 s.
    sequence.AppendInterval(0.0f);
    if (playerPanelRect) {
        sequence.Join(engine::TweenAnchorPos(*playerPanelRect, playerTargetPos, PLATE_SECONDS)
                          .SetEase(engine::Ease::Linear));
    }
    if (opponentPanelRect) {
        sequence.Join(engine::TweenAnchorPos(*opponentPanelRect, opponentTargetPos, PLATE_SECONDS)
                          .SetEase(engine::Ease::Linear));
    }
    // A second empty step moves the shake behind the plates; joined directly, it would run beside
    // them.
    sequence.AppendInterval(0.0f);
    if (panelRect) {
        sequence.Join(engine::TweenShakeAnchorPos(*panelRect, SHAKE_SECONDS, SHAKE_STRENGTH, SHAKE_VIBRATO,
                                                  SHAKE_RANDOMNESS, false, true));
    }
    if (lineRect) {
        sequence.Append(engine::TweenScaleY(*lineRect, 1.0f, LINE_SECONDS).SetEase(engine::Ease::OutBack));
    }
    sequence.AppendCallback([this, isPlayerLoosing] {
        if (sectionAnimation) sectionAnimation->OnHealthLost(isPlayerLoosing);
    });
    sequence.AppendInterval(RESULT_SECONDS);
    // HidePanel kills the sequence that is calling it, so this has to stay the last step.
    sequence.AppendCallback([this] { HidePanel(); });
}

void SectionManager::EndLevel(bool won) {
    // Settled once: nothing moves behind the popup, and no later report reaches it.
    isLevelOver = true;
    if (GameTurnManager::instance) GameTurnManager::instance->StopTurnCycle();
    if (won) {
        if (WinPopup::instance) WinPopup::instance->Show();
    } else {
        if (FailPopup::instance) FailPopup::instance->Show();
    }
}

void SectionManager::HidePanel() {
    panelSequence.Kill();
    engine::Sequence& sequence = engine::Tweens::Sequence();
    sequence.SetTarget(this);
    panelSequence = sequence;
    // Comes about 3.2 s before StartNextRound: the 3 s delay and the 0.2 s the plates need to
    // leave.
    RoundStartEvent.Raise();

    // Leaves the stones time to land: at the default settings the last one is done about 2.7 s
    // after the first throw, while the plates stay for 4.5 s (1.5 + 3).
    sequence.AppendInterval(CLOSE_DELAY);
    if (playerPanelRect) {
        sequence.Append(engine::TweenAnchorPos(*playerPanelRect, playerTargetPos - OffScreen(), PLATE_SECONDS)
                            .SetEase(engine::Ease::Linear));
    }
    if (opponentPanelRect) {
        sequence.Join(
            engine::TweenAnchorPos(*opponentPanelRect, opponentTargetPos + OffScreen(), PLATE_SECONDS)
                .SetEase(engine::Ease::Linear));
    }
    sequence.OnComplete([this] { StartNextRound(); });
}

void SectionManager::StartNextRound() {
    if (canvasVisibility) canvasVisibility->Hide();
    // Flattens the divider again, so that the next ShowPanel has a height of 0 to grow it from.
    if (lineRect) lineRect->SetLocalScale({1.0f, 0.0f, 1.0f});
    if (CharacterSellectionPopup::instance) CharacterSellectionPopup::instance->ShowCharacterSelectionPanel();
    if (EnemyCharacterSpawner::instance) EnemyCharacterSpawner::instance->SpawnCharactersForEnemy();
    if (EnemySelectionPopupUp::instance) EnemySelectionPopupUp::instance->Show();
}

void SectionManager::SetPlayerStat() {
    if (playerNameText) playerNameText->text = NameChangePopup::GetPlayerName();
    if (playerPointText) playerPointText->text = std::to_string(LeaderboardManager::GetPlayerPoint());
}

void SectionManager::SetOpponentStat() {
    // An empty sprite name means no side was picked, and the icon keeps the picture it has.
    if (!ChoosingSideManager::selectedCharSprite.empty() && opponentIcon) {
        opponentIcon->SetSprite(ChoosingSideManager::selectedCharSprite);
    }
    const OpponentSellection* opponent = OpponentSellection::instance.Get();
    // Without an opponent record the name and points keep their current texts.
    if (!opponent) return;
    if (opponentNameText) opponentNameText->text = opponent->opponentName;
    if (opponentPointText) opponentPointText->text = std::to_string(opponent->opponentPoint);
}

}  // namespace game
