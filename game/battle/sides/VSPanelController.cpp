/*
 * Plays two tween sequences and then a coroutine, each started by the end of the one before.
 * ShowBattlePanels builds the entrance, whose last callback calls SetAndFindOpponent; that builds
 * the roll, whose last callback starts SelectionRoutine. The entrance relies on the home positions
 * that Awake saves before it moves the panels away. The roll takes its rows and the drawn opponent
 * from OpponentSellection and the icon from ChoosingSideManager. Scene references are checked
 * before use, so a missing one drops its own effect while the chain still reaches the selection.
 */
#include "game/battle/sides/VSPanelController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "game/battle/selection/CharacterSellectionPopup.h"
#include "game/battle/selection/EnemySelectionPopupUp.h"
#include "game/battle/sides/ChoosingSideManager.h"
#include "game/battle/sides/OpponentSellection.h"
#include "game/battle/spawning/EnemyCharacterSpawner.h"
#include "game/home/leaderboard/LeaderboardManager.h"
#include "game/home/profile/NameChangePopup.h"

namespace game {

namespace {

float ScreenHeight() {
    return float(engine::World::Current().platform().ScreenSize().y);
}

void SetActive(const engine::Ref<engine::RectTransform>& rect, bool active) {
    if (rect) rect->gameObject().SetActive(active);
}

}  // namespace

void VSPanelController::Awake() {
    MonoSingleton::Awake();
    canvasVisibility = engine::Ref<CanvasVisibilityController>(GetComponent<CanvasVisibilityController>());
    panelRect = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&transform()));
    // Both panels start one screen height off their homes: the player's below, the opponent's above.
    const float height = ScreenHeight();
    if (playerPanelRect) {
        playerTargetPos = playerPanelRect->anchoredPosition();
        playerPanelRect->SetAnchoredPosition(playerTargetPos - engine::Vector2(0, height));
    }
    if (opponentPanelRect) {
        opponentTargetPos = opponentPanelRect->anchoredPosition();
        opponentPanelRect->SetAnchoredPosition(opponentTargetPos + engine::Vector2(0, height));
    }
    // Stays hidden until the entrance switches it on together with the shake.
    SetActive(vsRect, false);
}

void VSPanelController::ShowBattlePanels() {
    // The texts are filled before the canvas is shown, so the panel does not appear with old
    // values.
    SetPlayerStat();
    if (canvasVisibility) canvasVisibility->Show();
    // A repeated call replaces the running entrance, so two sequences do not move the same panels.
    panelSequence.Kill();
    engine::Sequence& sequence = engine::Tweens::Sequence();
    sequence.SetTarget(this);
    // 0 to 0.3 s: the panels come home.
    sequence.AppendInterval(0.0f);
    // A joined tween starts together with the last appended item. The empty interval above is that
    // item, so either panel can be missing without changing when the other one starts.
    if (playerPanelRect) {
        sequence.Join(engine::TweenAnchorPos(*playerPanelRect, playerTargetPos, SLIDE_SECONDS)
                          .SetEase(engine::Ease::Linear));
    }
    if (opponentPanelRect) {
        sequence.Join(engine::TweenAnchorPos(*opponentPanelRect, opponentTargetPos, SLIDE_SECONDS)
                          .SetEase(engine::Ease::Linear));
    }
    // 0.3 s: the shake, and the VS mark pops in with it.
    sequence.AppendInterval(0.0f);
    if (panelRect) {
        sequence.Join(engine::TweenShakeAnchorPos(*panelRect, SHAKE_SECONDS, SHAKE_STRENGTH, SHAKE_VIBRATO,
                                                  SHAKE_RANDOMNESS, false, true));
    }
    sequence.JoinCallback([this] { SetActive(vsRect, true); });
    // No start scale is given here, so the mark grows from the scale it has at that moment, while
    // the entries below are set to 1.4 first.
    if (vsRect) sequence.Join(engine::TweenScale(*vsRect, 1.0f, POP_SECONDS).SetEase(engine::Ease::InBack));
    // 0.6 s: the player's entry.
    sequence.AppendCallback([this] { SetActive(playerEntryRect, true); });
    if (playerEntryRect) {
        sequence.Join(engine::TweenScale(*playerEntryRect, 1.0f, POP_SECONDS)
                          .From(engine::Vector3(ENTRY_START_SCALE))
                          .SetEase(engine::Ease::InBack));
    }
    // 0.9 s: the divider grows.
    if (lineRect)
        sequence.Append(engine::TweenScaleY(*lineRect, 1.0f, POP_SECONDS).SetEase(engine::Ease::OutBack));
    // 1.2 s: the opponent's entry, and at 1.5 s the roll.
    sequence.AppendCallback([this] { SetActive(opponentEntryRect, true); });
    if (opponentEntryRect) {
        sequence.Join(engine::TweenScale(*opponentEntryRect, 1.0f, POP_SECONDS)
                          .From(engine::Vector3(ENTRY_START_SCALE))
                          .SetEase(engine::Ease::InBack));
    }
    // Appended last, so it waits for what is present above: without lineRect the divider's 0.3 s
    // falls away and the roll starts at 1.2 s.
    sequence.AppendCallback([this] { SetAndFindOpponent(); });
    panelSequence = sequence;
}

void VSPanelController::SetPlayerStat() {
    if (playerNameText) playerNameText->text = NameChangePopup::GetPlayerName();
    if (playerPointText) playerPointText->text = std::to_string(LeaderboardManager::GetPlayerPoint());
}

void VSPanelController::ShowRow(const std::string& name, int points) {
    if (opponentNameText) opponentNameText->text = name;
    if (opponentPointText) opponentPointText->text = std::to_string(points);
}

void VSPanelController::SetAndFindOpponent() {
    // The opponent's icon is set here, when the roll begins, and not with the entrance. With no
    // stored sprite the image keeps the one it has.
    if (!ChoosingSideManager::selectedCharSprite.empty() && opponentIcon) {
        opponentIcon->SetSprite(ChoosingSideManager::selectedCharSprite);
    }
    OpponentSellection* opponents = OpponentSellection::instance.Get();
    if (!opponents || opponents->currentOpponentList.empty()) {
        // Nobody to roll through: the battle still has to begin.
        engine::Log::Warning("VSPanelController: no opponent rows to roll; the selection starts at once");
        // This path skips the burst and the waits around the fade, leaving only the short delay
        // inside SelectionRoutine.
        if (canvasVisibility) canvasVisibility->Hide();
        StartCharacterSellection();
        return;
    }
    // Copied now, because the reveal runs seconds later and must not depend on the opponent object
    // still holding the same values.
    const std::string drawnName = opponents->opponentName;
    const int drawnPoints = opponents->opponentPoint;

    opponentSequence.Kill();
    engine::Sequence& sequence = engine::Tweens::Sequence();
    sequence.SetTarget(this);
    for (const LeaderboardDataSO::Entry& row : opponents->currentOpponentList) {
        // The row is captured by value: the callback runs after this loop has ended, when a
        // reference to the loop's row may no longer be valid.
        sequence.AppendCallback([this, row] { ShowRow(row.name, row.points); });
        if (opponentEntryRect) {
            // Each row lasts 0.2 s, 0.1 s growing to 1.3 and 0.1 s shrinking back to 1, so 20 rows
            // roll for 4 s.
            sequence.Append(engine::TweenScale(*opponentEntryRect, ROW_POP_SCALE, ROW_SECONDS * 0.5f)
                                .SetEase(engine::Ease::OutBack));
            sequence.Append(engine::TweenScale(*opponentEntryRect, 1.0f, ROW_SECONDS * 0.5f)
                                .SetEase(engine::Ease::InBack));
        } else {
            // Stands in for the two scale tweens, so the names change at the same pace without an
            // entry to animate.
            sequence.AppendInterval(ROW_SECONDS);
        }
    }
    // The reveal shows the points drawn for the opponent, which can differ from those its row
    // showed during the roll.
    sequence.AppendCallback([this, drawnName, drawnPoints] { ShowRow(drawnName, drawnPoints); });
    if (opponentEntryRect) {
        sequence.Append(engine::TweenScale(*opponentEntryRect, ENTRY_START_SCALE, REVEAL_GROW_SECONDS)
                            .SetEase(engine::Ease::Linear));
        sequence.Append(engine::TweenScale(*opponentEntryRect, 1.0f, REVEAL_SHRINK_SECONDS)
                            .SetEase(engine::Ease::Linear));
    } else {
        sequence.AppendInterval(REVEAL_GROW_SECONDS + REVEAL_SHRINK_SECONDS);
    }
    sequence.AppendInterval(BEFORE_PARTICLE_SECONDS);
    sequence.AppendCallback([this] {
        if (particle) particle->Play();
    });
    sequence.AppendInterval(AFTER_PARTICLE_SECONDS);
    sequence.AppendCallback([this] {
        if (canvasVisibility) canvasVisibility->Hide();
    });
    sequence.AppendInterval(AFTER_FADE_SECONDS);
    // With 20 rows, counted from the start of the roll: the reveal ends at 4.45 s, the burst plays
    // at 4.95 s, the fade starts at 6.95 s and this runs at 8.95 s.
    sequence.AppendCallback([this] { StartCharacterSellection(); });
    opponentSequence = sequence;
}

void VSPanelController::StartCharacterSellection() {
    StartCoroutine(SelectionRoutine());
}

engine::Routine VSPanelController::SelectionRoutine() {
    // The popup gets its data before the delay and is shown after it, so its content is set by the
    // time it appears.
    if (CharacterSellectionPopup::instance) CharacterSellectionPopup::instance->SetCharacterData();
    co_await engine::Seconds{SELECTION_DELAY_SECONDS};
    // The instances are tested again after the wait, since an object can go away while the routine
    // is suspended.
    if (CharacterSellectionPopup::instance) CharacterSellectionPopup::instance->ShowCharacterSelectionPanel();
    if (EnemyCharacterSpawner::instance) EnemyCharacterSpawner::instance->SpawnCharactersForEnemy();
    if (EnemySelectionPopupUp::instance && EnemySelectionPopupUp::instance->canvasVisibility) {
        EnemySelectionPopupUp::instance->canvasVisibility->Show();
    }
    // Both sequences are ended only after the wait, when the callback that started this routine
    // has already returned.
    panelSequence.Kill();
    opponentSequence.Kill();
}

}  // namespace game
