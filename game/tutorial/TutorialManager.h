#pragma once
// The first-run tutorial: five scripted steps, four in the first battle (choose a side, make the
// first round's five picks, fire the first shot, finish the battle) and one in the home scene
// (open the troop menu). One plain component in each of the two scenes, wired for the steps that
// scene runs. On its first frame it reads the saved progress ("_tutorialIndex") and starts the
// step that is due; each step shows its hints, then waits, testing once per frame, until the
// player has done what it asks, and starts the next. Progress is saved twice: 3 once the first
// level has ended, 5 when the troop menu was opened.
//
// A step runs only in the scene that holds its objects: the battle steps where the side buttons
// are wired, the home step where the hand and the menu are; elsewhere the component stays idle,
// and a wait whose object is absent counts as not met. A finished tutorial removes the
// component's object 0.1 s after its first frame.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace game {

class CharSlotController;
class PlayerCharacterAreaController;
class TutorialHand;

class TutorialManager : public engine::Component {
public:
    static constexpr int FIRST_STEP = 0;
    static constexpr int FOURTH_STEP = 3;
    static constexpr int FIFTH_STEP = 4;
    static constexpr int FINISHED = 5;
    static constexpr int PICK_PASSES = 5;
    static constexpr float PULSE_FROM = 0.9f;
    static constexpr float PULSE_TO = 1.1f;
    static constexpr float PULSE_SECONDS = 1.0f;
    static constexpr float REMOVE_DELAY_SECONDS = 0.1f;

    static inline const std::string FIRST_TUTORIAL = "First Tutorial";
    static inline const std::string SECOND_TUTORIAL = "Second Tutorial";
    static inline const std::string THIRD_TUTORIAL = "Third Tutorial";
    static inline const std::string FOURTH_TUTORIAL = "Fourth Tutorial";
    static inline const std::string FIFTH_TUTORIAL = "Fifth Tutorial";

    engine::Ref<engine::RectTransform> copButton;
    engine::Ref<engine::RectTransform> proButton;
    std::vector<engine::Ref<PlayerCharacterAreaController>> characterAreaControllers;
    engine::Ref<TutorialHand> tutorialHand;
    std::vector<engine::Ref<engine::Button>> deActivedButtons;
    int tutorialIndex = FIRST_STEP;
    std::vector<engine::Ref<CharSlotController>> dots;
    engine::TweenHandle loopTween1;
    engine::TweenHandle loopTween2;

    void Start() override;

    // Starts the step the saved progress calls for, if this scene holds its objects.
    void SetTutorial();
    // Each starts its step at once, whatever the saved progress.
    void FirstTutorial();
    void SecondTutorial();
    void ThirdTutorial();
    void FourthTutorial();
    void FifthTutorial();
    // Saves the tutorial as done and removes this component's object 0.1 s later.
    void TutorialFinished();

private:
    engine::Routine FirstTutorialRoutine();
    engine::Routine SecondTutorialRoutine();
    engine::Routine ThirdTutorialRoutine();
    engine::Routine FourthTutorialRoutine();
    engine::Routine FifthTutorialRoutine();

    bool HoldsBattleSteps() const;
    bool HoldsHomeStep() const;
    void StopPulses();
    void AnimateDealtCards();
    void SetAreaHands(bool shown);
    void SetDeactivatedButtonsInteractable(bool interactable);
};

}  // namespace game
