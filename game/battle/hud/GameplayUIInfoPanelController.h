#pragma once
// The two hint panels of the player's turn: "select a squad" when the turn begins, "drag to
// shoot" from the start of the aim to the release, and the tutorial's hooks that play the hand's
// drag gesture over the drag hint. A scene singleton of the battle scene.

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class TutorialHand;

class GameplayUIInfoPanelController : public MonoSingleton<GameplayUIInfoPanelController> {
public:
    static constexpr float OPEN_SECONDS = 0.5f;
    static constexpr float CLOSE_SELECT_SECONDS = 0.2f;
    static constexpr float CLOSE_DRAG_SECONDS = 0.5f;

    engine::Ref<engine::RectTransform> selectPanel;
    engine::Ref<engine::RectTransform> dragShootPanel;
    engine::Ref<TutorialHand> tutorialHand;
    engine::Ref<engine::RectTransform> tutorialTarget;  // where the hand's drag goes
    bool isDragPanelActive = false;                     // from the opening of the drag hint to the release

    void OpenSelectPanel();
    void ClosedSelectPanel();
    // The aim begins: the select hint gives way to the drag hint.
    void OpenDragShootPanel();
    void ClosedDragShootPanel();
    void SetTutorialHand();
    void HideTutorialHand();
};

}  // namespace game
