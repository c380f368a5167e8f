/*
 * Turns unit counts, turn numbers and turn changes into tweens on the battle display. Both sides
 * share one path: PlayerSide or OpponentSide bundles pointers to a side's widgets and counters,
 * ShowCount animates the bar, and a bar emptied by a death goes on to TakeHeart. The first turn of
 * a round sets the maxima that later counts are measured against, so it has to come before the
 * first death is reported. Banners run as one coroutine per side.
 */
#include "game/battle/hud/TurnUIManager.h"

#include <algorithm>
#include <string>

#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "game/battle/round/SectionManager.h"
#include "game/battle/sides/OpponentSellection.h"
#include "game/battle/turns/FightManager.h"
#include "game/home/profile/NameChangePopup.h"

namespace game {

void TurnUIManager::Awake() {
    MonoSingleton::Awake();
    canvasVisibility = engine::Ref<CanvasVisibilityController>(GetComponent<CanvasVisibilityController>());
    if (playerSlider) playerSlider->SetValueWithoutNotify(1.0f);
    if (opponentSlider) opponentSlider->SetValueWithoutNotify(1.0f);
}

void TurnUIManager::Start() {
    turnEvents_ = GameTurnManager::instance;
    if (turnEvents_) turnEvents_->TurnChangedEvent.AddListener(this, &TurnUIManager::OnTurnChangedEvent);
    roundEvents_ = SectionManager::instance;
    if (roundEvents_)
        roundEvents_->RoundFinishedEvent.AddListener(this, &TurnUIManager::OnRoundFinishedEvent);
    if (playerNameText) playerNameText->text = NameChangePopup::GetPlayerName();
    if (opponentNameText && OpponentSellection::instance)
        opponentNameText->text = OpponentSellection::instance->opponentName;
}

void TurnUIManager::OnDestroy() {
    if (turnEvents_) turnEvents_->TurnChangedEvent.RemoveListener(this, &TurnUIManager::OnTurnChangedEvent);
    if (roundEvents_)
        roundEvents_->RoundFinishedEvent.RemoveListener(this, &TurnUIManager::OnRoundFinishedEvent);
    loopTween.Kill();
}

// The pointers lead to this component's own members and widgets, so writes through a Side change
// them directly. It is built afresh for each call and must not outlive the component.
TurnUIManager::Side TurnUIManager::PlayerSide() {
    return {playerSlider.Get(), playerTroopAmountText.Get(), &playerHealthBars, &playerHealthIndex,
            &playerHeartTaken_};
}

TurnUIManager::Side TurnUIManager::OpponentSide() {
    return {opponentSlider.Get(), opponentTroopAmountText.Get(), &opponentHealthBars, &opponentHealthIndex,
            &opponentHeartTaken_};
}

void TurnUIManager::SetPlayerStats(int currentTroopAmount) {
    ShowCount(PlayerSide(), currentTroopAmount, currentMaxPlayerCount, true);
}

void TurnUIManager::SetOpponentStats(int currentTroopAmount) {
    ShowCount(OpponentSide(), currentTroopAmount, currentMaxOpponentCount, true);
}

void TurnUIManager::ShowCount(const Side& side, int count, int maximum, bool mayTakeHeart) {
    count = std::max(count, 0);
    if (side.amountText) side.amountText->text = std::to_string(count);
    // The death that brings the count to 0 takes the round's heart; later ones take nothing.
    const bool takesHeart = mayTakeHeart && count == 0 && !*side.heartTakenThisRound;
    // Marked now, not when the bar is empty, so a second report of 0 during the animation takes no
    // second heart.
    if (takesHeart) *side.heartTakenThisRound = true;
    if (!side.slider) return;
    // 3 units left of 12 give 0.25; a maximum of 0 gives an empty bar instead of a division by
    // zero.
    const float share = maximum > 0 ? float(count) / float(maximum) : 0.0f;
    engine::Tweener<float>& bar =
        engine::TweenValue(*side.slider, share, BAR_SECONDS).SetEase(engine::Ease::OutCubic);
    if (!takesHeart) return;
    // The callback runs BAR_SECONDS later, so it keeps checked references and a flag and builds
    // the Side again, rather than holding raw pointers that may be stale by then.
    const bool isPlayer = side.hearts == &playerHealthBars;
    engine::Ref<TurnUIManager> self(this);
    engine::Ref<engine::Slider> slider(side.slider);
    bar.OnComplete([self, slider, isPlayer] {
        // A bar above 0 by now has been refilled, and the heart stays.
        if (!self || !slider || slider->value() > 0.0f) return;
        self->TakeHeart(isPlayer ? self->PlayerSide() : self->OpponentSide());
    });
}

void TurnUIManager::TakeHeart(const Side& side) {
    const int index = *side.healthIndex;
    // The index is both the next heart to empty and the count of lost ones, so it stops at the
    // number of hearts: with 3 hearts it goes no higher than 3.
    if (index < 0 || size_t(index) >= side.hearts->size()) return;
    if (const auto& heart = (*side.hearts)[size_t(index)]) {
        engine::TweenFillAmount(*heart, 0.0f, HEART_SECONDS).SetEase(engine::Ease::OutCubic);
    }
    *side.healthIndex = index + 1;
}

void TurnUIManager::SetTurnFill(int currentTurn, int totalTurn) {
    loopTween.Kill();
    if (currentTurn < totalTurn) {
        if (turnMaxText) turnMaxText->gameObject().SetActive(false);
    } else {
        if (turnMaxText) {
            turnMaxText->gameObject().SetActive(true);
            loopTween =
                engine::TweenScalePulse(turnMaxText->transform(), PULSE_FROM, PULSE_TO, PULSE_SECONDS);
        }
        // Turn 12 of 10 is shown as 10/10 with a full fill.
        currentTurn = totalTurn;
    }
    if (turnCountText) {
        turnCountText->text = "Turn\n" + std::to_string(currentTurn) + "/" + std::to_string(totalTurn);
    }
    if (turnFillImage) {
        const float fill = totalTurn > 0 ? float(currentTurn) / float(totalTurn) : 0.0f;
        engine::TweenFillAmount(*turnFillImage, fill, FILL_SECONDS).SetEase(engine::Ease::OutCubic);
    }
}

void TurnUIManager::ShowPanel() {
    if (canvasVisibility) canvasVisibility->Show();
}

void TurnUIManager::HidePanel() {
    if (canvasVisibility) canvasVisibility->Hide();
}

void TurnUIManager::OnTurnChangedEvent(GameTurnManager::TurnType turnType, int turnCount) {
    if (turnCount == 1 && FightManager::instance) {
        const FightManager& fight = *FightManager::instance;
        // A side without units still shows a full bar of one.
        const int playerMaximum = fight.playerCharacterCount > 0 ? fight.playerCharacterCount : 1;
        currentMaxPlayerCount = playerMaximum;
        ShowCount(PlayerSide(), playerMaximum, playerMaximum, false);
        currentMaxOpponentCount = fight.enemyCharacterCount;
        // Passing false keeps a side that starts with no unit from losing a heart to this display.
        ShowCount(OpponentSide(), currentMaxOpponentCount, currentMaxOpponentCount, false);
    }
    TurnTextActivated(turnType);
}

void TurnUIManager::OnRoundFinishedEvent() {
    HidePanel();
    // The marks are cleared but the lost hearts stay counted. A bar still emptying can take its
    // heart after this, as its callback does not read the marks.
    playerHeartTaken_ = false;
    opponentHeartTaken_ = false;
}

void TurnUIManager::TurnTextActivated(GameTurnManager::TurnType turn) {
    const bool isPlayer = turn == GameTurnManager::TurnType::Player;
    engine::Coroutine& running = isPlayer ? playerBanner_ : opponentBanner_;
    // A banner still up gives way to the new one.
    StopCoroutine(running);
    running = StartCoroutine(TurnTextRoutine(isPlayer ? playerRect : opponentRect));
}

engine::Routine TurnUIManager::TurnTextRoutine(engine::Ref<engine::RectTransform> banner) {
    if (!banner) co_return;
    // Stopping the coroutine of an earlier banner does not stop the tween it started, so that is
    // killed here.
    engine::Tweens::Kill(banner.Get());
    engine::TweenScaleX(*banner, 1.0f, BANNER_IN_SECONDS).From(0.0f).SetEase(engine::Ease::InOutBack);
    // The wait includes the 0.75 s entry: the banner stands open for 1.25 s and is gone about 2.5
    // s after it began.
    co_await engine::Seconds{BANNER_HOLD_SECONDS};
    if (!banner) co_return;
    engine::TweenScaleX(*banner, 0.0f, BANNER_OUT_SECONDS).From(1.0f).SetEase(engine::Ease::InOutBack);
}

}  // namespace game
