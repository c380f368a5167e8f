/*
 * Tracks the opponent's progress through a round. Calls to FillSelectedDot mark the dots from
 * first to last, with dotIndex as the next one to fill, and SetOpponentsReady shows the marker;
 * the round's end resets both. Separately, Start launches a short routine that sizes the camera
 * picture to the panel.
 */
#include "game/battle/selection/EnemySelectionPopupUp.h"

#include "engine/core/Log.h"
#include "game/battle/round/SectionManager.h"

namespace game {

void EnemySelectionPopupUp::Awake() {
    MonoSingleton::Awake();
    canvasVisibility = engine::Ref<CanvasVisibilityController>(GetComponent<CanvasVisibilityController>());
}

void EnemySelectionPopupUp::Start() {
    roundEvents_ = SectionManager::instance;
    if (roundEvents_) {
        roundEvents_->RoundFinishedEvent.AddListener(this, &EnemySelectionPopupUp::OnRoundFinishedEvent);
    }
    StartCoroutine(DelayRoutine());
}

void EnemySelectionPopupUp::OnDestroy() {
    if (roundEvents_) {
        roundEvents_->RoundFinishedEvent.RemoveListener(this, &EnemySelectionPopupUp::OnRoundFinishedEvent);
    }
}

void EnemySelectionPopupUp::Show() {
    if (canvasVisibility) canvasVisibility->Show();
}

void EnemySelectionPopupUp::Hide() {
    if (canvasVisibility) canvasVisibility->Hide();
}

void EnemySelectionPopupUp::FillSelectedDot() {
    if (dotIndex < 0 || size_t(dotIndex) >= selectionDotControllers.size()) {
        engine::Log::Warning("EnemySelectionPopupUp: no dot left for opposing group " +
                             std::to_string(dotIndex + 1));
        // dotIndex stays where it is, so further calls only repeat the warning until the round
        // ends.
        return;
    }
    if (const auto& dot = selectionDotControllers[size_t(dotIndex)]) dot->DotSelected();
    // Advances even when the entry holds no dot, so the index keeps matching the number of groups.
    dotIndex += 1;
}

void EnemySelectionPopupUp::SetOpponentsReady() {
    if (opponentsReadyHolder) opponentsReadyHolder->gameObject().SetActive(true);
}

void EnemySelectionPopupUp::OnRoundFinishedEvent() {
    dotIndex = 0;
    for (const auto& dot : selectionDotControllers) {
        // The dots are only unmarked and stay in the list, because the same ones serve every
        // round.
        if (dot) dot->DotUnSelected();
    }
    if (opponentsReadyHolder) opponentsReadyHolder->gameObject().SetActive(false);
}

engine::Routine EnemySelectionPopupUp::DelayRoutine() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (!CameraRenderTransform) co_return;
    auto* own = dynamic_cast<engine::RectTransform*>(&transform());
    if (!own) co_return;
    // Read two frames after the start, so size changes made in the meantime still count; later
    // ones are not followed. A panel 400 wide gives a 400 by 400 picture.
    const float width = own->rect().width;
    CameraRenderTransform->SetSizeDelta({width, width});
}

}  // namespace game
