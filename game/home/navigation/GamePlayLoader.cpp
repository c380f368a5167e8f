/*
 * Gates the battle scene on the deck size at each tap. Three troops load scene 2 and return before
 * the toast; two, or no database at all, lead to the message for 3 seconds instead.
 */
#include "game/home/navigation/GamePlayLoader.h"

#include "engine/ui/Button.h"
#include "game/battle/data/TroopDatabaseSO.h"
#include "game/framework/scenes/SceneLoader.h"
#include "game/home/profile/ToastMessagePopup.h"

namespace game {

void GamePlayLoader::Awake() {
    button = GetComponent<engine::Button>();
    if (button) button->onClick.AddListener(this, &GamePlayLoader::OnTap);
}

void GamePlayLoader::OnTap() {
    if (troopDatabase && troopDatabase->GetTroops().size() >= MIN_DECK_SIZE) {
        SceneLoader::LoadScene(BATTLE_SCENE_INDEX, false);
        return;
    }
    if (ToastMessagePopup::instance)
        ToastMessagePopup::instance->ShowMessage("Fill your deck to start!", MESSAGE_SECONDS);
}

}  // namespace game
