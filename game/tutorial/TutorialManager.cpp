/*
 * Runs the tutorial as coroutines that show hints, wait on a condition and hand over to the next.
 * SetTutorial picks the entry point from the saved index: 0 starts the battle chain, 3 the home
 * step, 5 the removal. The first four steps form one chain and the index is saved at the end of
 * the fourth, so leaving the battle earlier means starting again from the first. The values 1, 2
 * and 4 live in tutorialIndex and aren't written to the preferences.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/tween/Shortcuts.h"
#include "game/battle/areas/PlayerCharacterAreaController.h"
#include "game/battle/hand/TutorialHand.h"
#include "game/battle/hud/GameplayUIInfoPanelController.h"
#include "game/battle/selection/CharSlotController.h"
#include "game/battle/selection/CharacterSellectionPopup.h"
#include "game/battle/sides/ChoosingSideManager.h"
#include "game/battle/turns/GameTurnManager.h"
#include "game/framework/core/EntrySceneHandler.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/GameManager.h"
#include "game/home/menu/MenuSelectorManager.h"

namespace game {

namespace {

// The key belongs to EntrySceneHandler; borrowing it keeps both classes on the same saved value.
const std::string& ProgressKey() {
    return EntrySceneHandler::TUTORIAL_INDEX_KEY;
}

// The waits. An object the scene doesn't hold never meets its condition.
bool SideChosen() {
    return ChoosingSideManager::currentCharType != CharType::None;
}

// Needs exactly a full deal in the slots; a table still being filled doesn't count.
bool DealOnTable() {
    const CharacterSellectionPopup* selection = CharacterSellectionPopup::instance.Get();
    return selection && selection->slots.size() == size_t(CharacterSellectionPopup::CARDS_PER_DEAL);
}

bool DealOpen() {
    const CharacterSellectionPopup* selection = CharacterSellectionPopup::instance.Get();
    return selection && selection->isActive;
}

// Not the plain opposite of DealOpen: with no popup both are false, so neither wait ends.
bool DealClosed() {
    const CharacterSellectionPopup* selection = CharacterSellectionPopup::instance.Get();
    return selection && !selection->isActive;
}

bool FirstTurnBegun() {
    const GameTurnManager* turns = GameTurnManager::instance.Get();
    return turns && turns->currentTurn != GameTurnManager::TurnType::None;
}

bool DragHintOpen() {
    const GameplayUIInfoPanelController* hints = GameplayUIInfoPanelController::instance.Get();
    return hints && hints->isDragPanelActive;
}

bool DragHintClosed() {
    const GameplayUIInfoPanelController* hints = GameplayUIInfoPanelController::instance.Get();
    return hints && !hints->isDragPanelActive;
}

bool LevelEnded() {
    const GameManager* level = GameManager::instance.Get();
    return level && !level->isLevelActive;
}

bool TroopMenuOpen() {
    const MenuSelectorManager* menu = MenuSelectorManager::instance.Get();
    return menu && menu->currentMenu == MenuType::Troop;
}

// The caller keeps the handle, since StopPulses needs it to end the pulse.
engine::TweenHandle Pulse(engine::RectTransform& button) {
    return engine::TweenScalePulse(button, TutorialManager::PULSE_FROM, TutorialManager::PULSE_TO,
                                   TutorialManager::PULSE_SECONDS);
}

}  // namespace

void TutorialManager::Start() {
    SetTutorial();
}

// Both side buttons must be wired; one alone doesn't start the battle steps.
bool TutorialManager::HoldsBattleSteps() const {
    return copButton && proButton;
}

// The menu singleton has to exist by the time Start runs, as the check isn't repeated later.
bool TutorialManager::HoldsHomeStep() const {
    return tutorialHand && MenuSelectorManager::instance;
}

void TutorialManager::SetTutorial() {
    tutorialIndex = engine::Prefs::GetInt(ProgressKey(), FIRST_STEP);
    // A started step sets the index to its own at once, so only one branch acts.
    if (tutorialIndex == FIRST_STEP && HoldsBattleSteps()) FirstTutorial();
    // A saved 3 doesn't match the battle branch above, so later battles run without the hints.
    if (tutorialIndex == FOURTH_STEP && HoldsHomeStep()) FifthTutorial();
    // Reached with a saved 5, this writes the same 5 again; its use here is to remove the object.
    if (tutorialIndex == FINISHED) TutorialFinished();
}

void TutorialManager::FirstTutorial() {
    StartCoroutine(FirstTutorialRoutine());
}

void TutorialManager::SecondTutorial() {
    StartCoroutine(SecondTutorialRoutine());
}

void TutorialManager::ThirdTutorial() {
    StartCoroutine(ThirdTutorialRoutine());
}

void TutorialManager::FourthTutorial() {
    StartCoroutine(FourthTutorialRoutine());
}

void TutorialManager::FifthTutorial() {
    StartCoroutine(FifthTutorialRoutine());
}

void TutorialManager::TutorialFinished() {
    tutorialIndex = FINISHED;
    engine::Prefs::SetInt(ProgressKey(), FINISHED);
    // The delay matters to a caller that is a routine of this very object: the fifth step still
    // logs its end after this returns.
    engine::Object::Destroy(gameObject(), REMOVE_DELAY_SECONDS);
}

engine::Routine TutorialManager::FirstTutorialRoutine() {
    tutorialIndex = FIRST_STEP;
    if (copButton) loopTween1 = Pulse(*copButton);
    if (proButton) loopTween2 = Pulse(*proButton);
    GameEvents::LogTutorialStarted(FIRST_TUTORIAL);
    co_await engine::Until([] { return SideChosen(); });
    StopPulses();
    GameEvents::LogTutorialEnded(FIRST_TUTORIAL);
    SecondTutorial();
}

void TutorialManager::StopPulses() {
    loopTween1.Kill();
    loopTween2.Kill();
    // A killed pulse may stop anywhere between 0.9 and 1.1, so the normal size is set explicitly.
    if (copButton) copButton->SetLocalScale(engine::Vector3(1.0f));
    if (proButton) proButton->SetLocalScale(engine::Vector3(1.0f));
}

// Each pass goes through the same stages: wait for a full deal, animate the hands on its cards,
// wait until the deal closes, then show the area hands until the pass is over.
engine::Routine TutorialManager::SecondTutorialRoutine() {
    tutorialIndex = FIRST_STEP + 1;
    GameEvents::LogTutorialStarted(SECOND_TUTORIAL);
    // Passes count deals of three cards, not rounds: a deal that times out counts too.
    for (int pass = 0; pass < PICK_PASSES; ++pass) {
        co_await engine::Until([] { return DealOnTable(); });
        AnimateDealtCards();
        co_await engine::Until([] { return DealClosed(); });
        SetAreaHands(true);
        // The last pass has no next deal to wait for, so the first turn ends it. Passes 0 to 3 end
        // when the next deal opens.
        if (pass == PICK_PASSES - 1) {
            co_await engine::Until([] { return FirstTurnBegun(); });
        } else {
            co_await engine::Until([] { return DealOpen(); });
        }
        SetAreaHands(false);
        // Lets go of this deal's cards; the next pass fetches the new ones.
        dots.clear();
    }
    // The third step's start goes out before this step's end.
    ThirdTutorial();
    GameEvents::LogTutorialEnded(SECOND_TUTORIAL);
}

void TutorialManager::AnimateDealtCards() {
    // The card hands go with their cards; nothing hides them.
    dots.clear();
    if (CharacterSellectionPopup::instance) dots = CharacterSellectionPopup::instance->slots;
    for (const engine::Ref<CharSlotController>& card : dots) {
        if (!card) continue;
        if (TutorialHand* hand = card->gameObject().GetComponentInChildren<TutorialHand>())
            hand->AnimateClicked();
    }
}

void TutorialManager::SetAreaHands(bool shown) {
    for (const engine::Ref<PlayerCharacterAreaController>& area : characterAreaControllers) {
        if (!area) continue;
        if (shown) {
            area->SetTutorialHand();
        } else {
            area->HideTutorialHand();
        }
    }
}

engine::Routine TutorialManager::ThirdTutorialRoutine() {
    tutorialIndex = FIRST_STEP + 2;
    GameEvents::LogTutorialStarted(THIRD_TUTORIAL);
    // Only the player's own squad selection opens the drag hint, and only a shot closes it.
    co_await engine::Until([] { return DragHintOpen(); });
    if (GameplayUIInfoPanelController::instance) GameplayUIInfoPanelController::instance->SetTutorialHand();
    co_await engine::Until([] { return DragHintClosed(); });
    if (GameplayUIInfoPanelController::instance) GameplayUIInfoPanelController::instance->HideTutorialHand();
    GameEvents::LogTutorialEnded(THIRD_TUTORIAL);
    // The fourth step starts after this one's end is logged, unlike the handover from the second
    // step to the third.
    FourthTutorial();
}

engine::Routine TutorialManager::FourthTutorialRoutine() {
    tutorialIndex = FOURTH_STEP;
    GameEvents::LogTutorialStarted(FOURTH_TUTORIAL);
    // Relies on the level being active when the step starts; an inactive one would end the wait at
    // once.
    co_await engine::Until([] { return LevelEnded(); });
    // Won or lost, the first level is behind the player.
    engine::Prefs::SetInt(ProgressKey(), tutorialIndex);
    GameEvents::LogTutorialEnded(FOURTH_TUTORIAL);
}

engine::Routine TutorialManager::FifthTutorialRoutine() {
    // Paired with the call below that turns the same buttons back on once the troop menu is open.
    // An exit added between the two would leave them unresponsive.
    SetDeactivatedButtonsInteractable(false);
    tutorialIndex = FIFTH_STEP;
    GameEvents::LogTutorialStarted(FIFTH_TUTORIAL);
    if (tutorialHand) tutorialHand->AnimateClicked();
    co_await engine::Until([] { return TroopMenuOpen(); });
    if (tutorialHand) tutorialHand->Hide();
    SetDeactivatedButtonsInteractable(true);
    TutorialFinished();
    GameEvents::LogTutorialEnded(FIFTH_TUTORIAL);
}

// Sets the flag outright and keeps no earlier values, so a listed button that was off before the
// fifth step is on after it.
void TutorialManager::SetDeactivatedButtonsInteractable(bool interactable) {
    for (const engine::Ref<engine::Button>& button : deActivedButtons) {
        if (button) button->interactable = interactable;
    }
}

}  // namespace game
