#pragma once
// The opponent's pick panel: one dot filled per opposing group placed, and a ready marker once
// the opposing lineup of the round stands. Fades in and out through its own canvas group; the
// round's end empties it. A scene singleton of the battle scene.

#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/hud/SelectionDotController.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/ui/CanvasVisibilityController.h"

namespace game {

class SectionManager;

class EnemySelectionPopupUp : public MonoSingleton<EnemySelectionPopupUp> {
public:
    engine::Ref<engine::RectTransform> CameraRenderTransform;
    std::vector<engine::Ref<SelectionDotController>> selectionDotControllers;
    engine::Ref<engine::RectTransform> opponentsReadyHolder;
    engine::Ref<CanvasVisibilityController> canvasVisibility;
    int dotIndex = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void FillSelectedDot();
    void SetOpponentsReady();
    void OnRoundFinishedEvent();

private:
    engine::Routine DelayRoutine();

    engine::Ref<SectionManager> roundEvents_;
};

}  // namespace game
