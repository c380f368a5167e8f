/*
 * Shows the picked unit kind and removes itself once the pick is placed. The popup calls
 * SetCharData, which takes the deal's colours from it, sets the picture and starts the pop-in. Two
 * paths lead to CloseChoosenCharacter: the spawner's event, and a check when the pop-in ends.
 */
#include "game/battle/selection/ChosenCharacter.h"

#include "engine/tween/Shortcuts.h"
#include "game/battle/areas/CharacterPlaceHandler.h"
#include "game/battle/data/CharacterSO.h"
#include "game/battle/selection/CharacterSellectionPopup.h"
#include "game/battle/spawning/PlayerCharacterSpawner.h"

namespace game {

void ChosenCharacter::Start() {
    spawner_ = PlayerCharacterSpawner::instance;
    if (spawner_) spawner_->CharactersSpawnedEvent.AddListener(this, &ChosenCharacter::CloseChoosenCharacter);
}

void ChosenCharacter::OnDestroy() {
    if (spawner_)
        spawner_->CharactersSpawnedEvent.RemoveListener(this, &ChosenCharacter::CloseChoosenCharacter);
    tween.Kill();
}

void ChosenCharacter::SetCharData(CharacterSO* character) {
    if (CharacterSellectionPopup* popup = CharacterSellectionPopup::instance.Get()) {
        // The colours are read once, so a rarity drawn for a later deal does not recolour this
        // badge.
        if (bg) bg->color = popup->GetDarkColor();
        if (border) border->color = popup->GetMainColor();
    }
    characterSO = character;
    if (charIcon && characterSO) charIcon->SetSprite(characterSO->charSprite);
    PlayAnim();
}

void ChosenCharacter::PlayAnim() {
    // Grows to 1.2 in 0.3 seconds and settles back to 1 in 0.2, so the placement check runs about
    // half a second after the start.
    tween = engine::TweenScale(transform(), GROW_SCALE, GROW_SECONDS)
                .SetEase(engine::Ease::OutBack)
                .OnComplete([this] {
                    engine::TweenScale(transform(), 1.0f, SETTLE_SECONDS)
                        .SetEase(engine::Ease::InBack)
                        .OnComplete([this] {
                            // A pick that joined its area at once has no placement to wait for.
                            const CharacterPlaceHandler* placement = CharacterPlaceHandler::instance.Get();
                            if (placement && placement->HasCharacterSo(characterSO)) CloseChoosenCharacter();
                        });
                });
}

void ChosenCharacter::CloseChoosenCharacter() {
    tween.Kill();
    // The spawn event and the check after the pop-in can both arrive here; the flag lets only the
    // first schedule the destruction.
    if (closing_) return;
    closing_ = true;
    engine::Object::Destroy(gameObject(), CLOSE_DELAY);
}

}  // namespace game
