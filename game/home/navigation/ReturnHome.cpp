/*
 * Loads scene 1 when the button on this object is clicked; without a button nothing is hooked up.
 */
#include "game/home/navigation/ReturnHome.h"

#include "engine/ui/Button.h"
#include "game/framework/scenes/SceneLoader.h"

namespace game {

void ReturnHome::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([] { SceneLoader::LoadScene(HOME_SCENE_INDEX, false); }, this);
}

}  // namespace game
