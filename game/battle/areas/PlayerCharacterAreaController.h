#pragma once
// One of the player's spawn areas: its drag surface takes a picked card while the area is open,
// its select button hands its squad to the aim on a player turn when it can act, its icon shows
// the kind it holds. After its squad was selected it rests for the troop's turnAmount player
// turns, showing the turns left. A round's start brings back the lineup it held at the last
// round's first turn.

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/areas/BaseCharacterArea.h"

namespace game {

class FieldSpawnInputHandler;
class TutorialHand;

class PlayerCharacterAreaController : public BaseCharacterArea {
public:
    static constexpr float FIELD_PULSE_FROM = 0.98f;
    static constexpr float FIELD_PULSE_TO = 1.05f;
    static constexpr float FIELD_PULSE_SECONDS = 0.75f;
    static constexpr float BUTTON_POP_SECONDS = 0.25f;

    engine::Ref<FieldSpawnInputHandler> fieldSpawnInput;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Transform> dragCamTarget;
    engine::Ref<engine::Image> charIcon;
    engine::Ref<engine::Image> fieldImg;
    engine::Ref<TutorialHand> tutorialHand;
    engine::Ref<engine::RectTransform> tutorialText;
    engine::Ref<engine::RectTransform> tutorialHandTarget;
    bool isCharactersSpawnedUpward = false;
    bool areCharactersSelected = false;
    engine::TweenHandle boingTween;

    void Start() override;
    void OnDestroy() override;

    void OnRoundStartEvent();
    void SpawnCharacter(CharacterSO* characterSO, int count, bool isUpMovement);
    void SpawnCharacterForLoad(CharacterSO* characterSO, int count, bool isUpMovement);
    // Opens the drag surface unless the area carries another kind; the field pulses.
    void OpenArea(CharacterSO* sO, int count);
    // An area without units forgets its kind.
    void CloseArea();
    // Whether OpenArea would open the area for that kind.
    bool CanTake(const CharacterSO* sO) const { return !characterSO || characterSO == sO; }

    void OnTurnChanged(GameTurnManager::TurnType turnType, int turnCount) override;
    bool CanCharacterAct() override;

    void OpenSelectButton();
    void ClosedSelectButton();
    void OnTapSelectButton();
    void SetTutorialHand();
    void HideTutorialHand();

private:
    engine::Routine SelectRoutine();
    int TurnAmount() const;
    bool HasLiveUnits() const;
    void ShowKindIcon();

    engine::Ref<SectionManager> roundStart_;
};

}  // namespace game
