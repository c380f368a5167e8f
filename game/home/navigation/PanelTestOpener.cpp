/*
 * Hooks the button on the same object, if there is one, to the side panels; the manager is looked
 * up at each click.
 */
#include "game/home/navigation/PanelTestOpener.h"

#include "engine/ui/Button.h"
#include "game/battle/sides/ChoosingSideUIManager.h"

namespace game {

void PanelTestOpener::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.AddListener(
            [] {
                if (ChoosingSideUIManager::instance) ChoosingSideUIManager::instance->ShowSidePanels();
            },
            this);
    }
}

}  // namespace game
