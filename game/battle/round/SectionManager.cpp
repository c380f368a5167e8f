#include "game/battle/round/SectionManager.h"

namespace game {

void SectionManager::Awake() {
    MonoSingleton::Awake();
    canvasVisibility = engine::Ref<CanvasVisibilityController>(GetComponent<CanvasVisibilityController>());
}

void SectionManager::ShowPanel(bool) {
    if (canvasVisibility) canvasVisibility->Show();
    RoundFinishedEvent.Raise();
}

}  // namespace game
