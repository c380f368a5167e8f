#pragma once
// One battle unit: its kind, its side and the area that holds it. A spawner creates it from the
// unit template and initialises it, which creates its visual as a child and pops it in. It
// leaves its area and its side's spawner at its death (then destroyed 1 s after the lethal hit)
// or at the end of its round (destroyed 0.1 s later, the live counts untouched). Every tween it
// started ends with it.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class BaseCharacterArea;
class CharacterHealthController;
class CharacterSO;
class CharacterVisualController;
class SectionManager;

class CharController : public engine::Component {
public:
    static constexpr float POP_SECONDS = 0.2f;
    static constexpr float ROUND_END_DESTROY_DELAY = 0.1f;

    engine::Event<CharacterSO*> CharacterInitilaizedEvent;
    CharacterSO* characterSO = nullptr;
    engine::Ref<BaseCharacterArea> parentCharacterArea;
    engine::Ref<CharacterHealthController> healthController;
    engine::Ref<CharacterVisualController> characterVisual;
    bool isCharacterEnemy = false;

    void Start() override;
    void OnDestroy() override;

    void InitilaizeCharacter(CharacterSO* sO, bool isEnemy, BaseCharacterArea* baseCharacterArea);
    // Leaves the area and the spawner, plays the death and counts the side down.
    void DieAction();
    CharacterSO* GetCharacterSO() const { return characterSO; }
    // Not yet killed (a killed unit stays in the scene for its death jump).
    bool IsAlive() const;

private:
    void OnRoundFinished();
    void LeaveArea();
    void LeaveSpawner();

    engine::Ref<SectionManager> roundEvents_;
};

}  // namespace game
