/*
 * Runs one player area through its cycle: opened for a pick, filled, offered for selection on the
 * player's turns, then resting after its squad was chosen. The base class delivers turn events; on
 * a player turn a coroutine decides whether to show the select button or advance the rest. Tapping
 * that button hands the squad to the aim and starts the rest. `areCharactersSelected` and
 * `selectedTurnCount` together carry the rest from turn to turn, and the lineup recorded by the
 * base is what a new round brings back.
 */
#include "game/battle/areas/PlayerCharacterAreaController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/battle/aiming/DragManager.h"
#include "game/battle/areas/CharacterPlaceHandler.h"
#include "game/battle/areas/FieldSpawnInputHandler.h"
#include "game/battle/bullets/AreaTriggerController.h"
#include "game/battle/data/CharacterSO.h"
#include "game/battle/data/TroopSO.h"
#include "game/battle/hand/TutorialHand.h"
#include "game/battle/hud/ShootTimerPanelController.h"
#include "game/battle/round/SectionManager.h"
#include "game/battle/spawning/PlayerCharacterSpawner.h"
#include "game/battle/turns/PlayerSpawnAreasHandler.h"

namespace game {

// The base part runs first, as it subscribes to the turn and round-end events and empties the
// saved lineup. Closing before registering means the area is in its closed state by the time the
// place handler can open it.
void PlayerCharacterAreaController::Start() {
    BaseCharacterArea::Start();
    if (button) {
        button->gameObject().SetActive(false);
        button->onClick.AddListener(this, &PlayerCharacterAreaController::OnTapSelectButton);
    }
    CloseArea();
    if (CharacterPlaceHandler::instance) CharacterPlaceHandler::instance->AddCharacterArea(this);
    roundStart_ = SectionManager::instance;
    if (roundStart_)
        roundStart_->RoundStartEvent.AddListener(this, &PlayerCharacterAreaController::OnRoundStartEvent);
}

void PlayerCharacterAreaController::OnDestroy() {
    BaseCharacterArea::OnDestroy();
    if (roundStart_) {
        roundStart_->RoundStartEvent.RemoveListener(this, &PlayerCharacterAreaController::OnRoundStartEvent);
    }
}

// Brings back the lineup recorded at the first turn, so units lost since then return; an area
// without a record stays as it is. Clearing the selected mark means no rest is carried over from
// the round before.
void PlayerCharacterAreaController::OnRoundStartEvent() {
    if (!savedOwnedChars.characterSO) return;
    SpawnCharacterForLoad(savedOwnedChars.characterSO, savedOwnedChars.charCount, true);
    areCharactersSelected = false;
}

void PlayerCharacterAreaController::SpawnCharacter(CharacterSO* sO, int count, bool isUpMovement) {
    if (!sO) return;
    isCharactersSpawnedUpward = isUpMovement;
    // The kind has to be set before TurnAmount and ShowKindIcon are called, since both read it
    // from the field.
    characterSO = sO;
    waitTurnCount = TurnAmount();
    if (PlayerCharacterSpawner::instance) {
        PlayerCharacterSpawner::instance->SpawnCharacters(count, sO, pointHandler.Get(), isUpMovement, this,
                                                          true);
    }
    if (auto* trigger = gameObject().GetComponentInChildren<AreaTriggerController>())
        trigger->Initilaize(sO, false);
    ShowKindIcon();
}

// Takes the same steps as SpawnCharacter but through the spawner's load call, and leaves
// `waitTurnCount` unchanged.
void PlayerCharacterAreaController::SpawnCharacterForLoad(CharacterSO* sO, int count, bool isUpMovement) {
    if (!sO) return;
    isCharactersSpawnedUpward = isUpMovement;
    characterSO = sO;
    if (PlayerCharacterSpawner::instance) {
        PlayerCharacterSpawner::instance->SpawnCharactersForLoad(count, sO, pointHandler.Get(), isUpMovement,
                                                                 this, true);
    }
    if (auto* trigger = gameObject().GetComponentInChildren<AreaTriggerController>())
        trigger->Initilaize(sO, false);
    ShowKindIcon();
}

void PlayerCharacterAreaController::ShowKindIcon() {
    if (!charIcon || !characterSO) return;
    charIcon->SetSprite(characterSO->charHeadSprite);
    charIcon->gameObject().SetActive(true);
}

void PlayerCharacterAreaController::OpenArea(CharacterSO* sO, int) {
    if (!CanTake(sO)) return;
    if (fieldSpawnInput) fieldSpawnInput->gameObject().SetActive(true);
    if (!fieldImg) return;
    // The old pulse is stopped first, or two of them would drive the same scale when an open area
    // is opened again.
    boingTween.Kill();
    boingTween =
        engine::TweenScalePulse(fieldImg->transform(), FIELD_PULSE_FROM, FIELD_PULSE_TO, FIELD_PULSE_SECONDS);
}

void PlayerCharacterAreaController::CloseArea() {
    // The kind is forgotten only while the area is not marked as occupied. A drag placement closes
    // all areas right after spawning, so a unit must have been added by then for the new kind to
    // survive.
    if (!isAreaHasCharacter) characterSO = nullptr;
    boingTween.Kill();
    // Stopping the pulse can leave the image at an in-between size, so the scale is put back to 1.
    if (fieldImg) fieldImg->transform().SetLocalScale(engine::Vector3(1.0f));
    if (fieldSpawnInput) fieldSpawnInput->gameObject().SetActive(false);
}

void PlayerCharacterAreaController::OnTurnChanged(GameTurnManager::TurnType turnType, int) {
    if (!characterSO) return;
    if (turnType == GameTurnManager::TurnType::Player) {
        StartCoroutine(SelectRoutine());
    } else {
        ClosedSelectButton();
    }
}

// Without a kind or its troop data the result is 0, which means no rest at all.
int PlayerCharacterAreaController::TurnAmount() const {
    return characterSO && characterSO->OwnedTroopSO ? characterSO->OwnedTroopSO->turnAmount : 0;
}

// Asks the spawner by unit kind and does not look at this area's own unit list.
bool PlayerCharacterAreaController::HasLiveUnits() const {
    return PlayerCharacterSpawner::instance && characterSO &&
           !PlayerCharacterSpawner::instance->GetCharControllers(characterSO).empty();
}

// Not a pure query: a resting squad also gets its cooldown panel shown. With a turn amount of 2,
// the tap sets the count to 0; the next player turn shows 2 and raises it to 1, the one after
// shows 1 and raises it to 2, and on the third the squad can act again.
bool PlayerCharacterAreaController::CanCharacterAct() {
    if (!HasLiveUnits()) return false;
    if (!areCharactersSelected || selectedTurnCount >= TurnAmount()) return true;
    ShowCooldown(TurnAmount() - selectedTurnCount);
    return false;
}

// The decision rests on the state two frames after the turn event, not on the state during it. The
// count goes up after the panel is drawn, so the panel shows the turns left including this one. A
// squad with no live units does not advance it.
engine::Routine PlayerCharacterAreaController::SelectRoutine() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (CanCharacterAct()) {
        HideCooldownPanel();
        OpenSelectButton();
    } else if (HasLiveUnits()) {
        selectedTurnCount += 1;
    }
}

void PlayerCharacterAreaController::OpenSelectButton() {
    // Being offered ends the rest. If the player then picks another squad, this one is still
    // unselected and can act on the next player turn.
    areCharactersSelected = false;
    if (!button) return;
    engine::Transform& shown = button->transform();
    // A close still running must not switch the button off under this opening.
    engine::Tweens::Kill(shown);
    button->gameObject().SetActive(true);
    engine::TweenScale(shown, 1.0f, BUTTON_POP_SECONDS)
        .From(engine::Vector3(0.0f))
        .SetEase(engine::Ease::OutBack);
}

void PlayerCharacterAreaController::ClosedSelectButton() {
    if (!button) return;
    engine::Transform& shown = button->transform();
    engine::Tweens::Kill(shown);
    // The callback checks a link because the button may be destroyed while it is still shrinking.
    // It is switched off only at the end, so that the shrinking can be seen.
    engine::Ref<engine::GameObject> object(button->gameObject());
    engine::TweenScale(shown, 0.0f, BUTTON_POP_SECONDS).From(engine::Vector3(1.0f)).OnComplete([object] {
        if (object) object->SetActive(false);
    });
}

// The squad is passed on as the spawner's current units of this kind, and without a spawner the
// aim gets no list. Setting the mark and zeroing the count starts the rest, which SelectRoutine
// then counts on later player turns.
void PlayerCharacterAreaController::OnTapSelectButton() {
    PlayerCharacterSpawner* spawner = PlayerCharacterSpawner::instance.Get();
    if (spawner) spawner->SetOtherCharacterBlackForNotSelected(characterSO);
    if (DragManager::instance && spawner) {
        DragManager::instance->SetCharacterList(spawner->GetCharControllers(characterSO), dragCamTarget);
    }
    if (PlayerSpawnAreasHandler::instance)
        PlayerSpawnAreasHandler::instance->ClosedCharacterAreasSelectedButtons();
    areCharactersSelected = true;
    selectedTurnCount = 0;
    if (ShootTimerPanelController::instance) ShootTimerPanelController::instance->isActive = true;
}

void PlayerCharacterAreaController::SetTutorialHand() {
    // The hint is for an area still without a kind; one that has a kind shows neither hand nor
    // text.
    if (characterSO) return;
    if (tutorialHand && tutorialHandTarget)
        tutorialHand->AnimateLoopDragMovement(tutorialHandTarget->position());
    if (tutorialText) tutorialText->gameObject().SetActive(true);
}

void PlayerCharacterAreaController::HideTutorialHand() {
    // Whatever kind the area has now: the pick the hint pointed at may have just landed here.
    if (tutorialHand) tutorialHand->Hide();
    if (tutorialText) tutorialText->gameObject().SetActive(false);
}

}  // namespace game
