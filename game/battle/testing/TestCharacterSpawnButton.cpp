/*
 * Turns one tap into a round's start: it opens the card selection, hides the button, starts the
 * opposing lineup and shows the opposing popup.
 */
#include "game/battle/testing/TestCharacterSpawnButton.h"

#include <string>

#include "engine/core/Log.h"
#include "game/battle/selection/CharacterSellectionPopup.h"
#include "game/battle/selection/EnemySelectionPopupUp.h"
#include "game/battle/spawning/EnemyCharacterSpawner.h"

namespace game {

void TestCharacterSpawnButton::Start() {
    button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    if (button) button->onClick.AddListener(this, &TestCharacterSpawnButton::OnTap);
}

void TestCharacterSpawnButton::OnTap() {
    CharacterSellectionPopup* selection = CharacterSellectionPopup::instance.Get();
    // A missing popup counts as 0 kinds, so the check below also guards the use of the pointer
    // after it.
    const size_t kinds = selection ? selection->characters.size() : 0;
    if (kinds < MIN_UNIT_KINDS) {
        engine::Log::Warning("TestCharacterSpawnButton: " + std::to_string(kinds) +
                             " unit kinds loaded, 3 needed; the tap is refused");
        return;
    }
    selection->ShowCharacterSelectionPanel();
    // With the button inactive, a second tap cannot start a second lineup.
    if (button) button->gameObject().SetActive(false);
    if (EnemyCharacterSpawner::instance) EnemyCharacterSpawner::instance->SpawnCharactersForEnemy();
    if (EnemySelectionPopupUp::instance) EnemySelectionPopupUp::instance->Show();
}

}  // namespace game
