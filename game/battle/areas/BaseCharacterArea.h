#pragma once
// Shared base of both sides' spawn areas. An area holds units of one unit kind only (none while
// it is free), records its lineup at the first turn of every round, rests for a number of its
// side's turns after its squad fired, and shows a count over itself when units arrive. Its unit
// list holds links that read absent once a unit is gone; readers skip those.
//
// Subclasses that override Start call this one first.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/battle/areas/SavedOwnedChars.h"
#include "game/battle/turns/GameTurnManager.h"

namespace game {

class CharController;
class CharacterSO;
class CharacterSpawnPointHandler;
class SectionManager;

class BaseCharacterArea : public engine::Component {
public:
    static constexpr float COUNT_TEXT_FROM_HEIGHT = 1.0f;
    static constexpr float COUNT_TEXT_TO_HEIGHT = 5.0f;
    static constexpr float COUNT_TEXT_RISE_SECONDS = 1.0f;
    static constexpr float COUNT_TEXT_FADE_SECONDS = 1.2f;

    engine::Ref<engine::Transform> coolDownPanel;
    engine::Ref<engine::Text> cooldownText;
    engine::Ref<engine::Transform> spawnCountTextPanel;
    CharacterSO* characterSO = nullptr;
    engine::Ref<CharacterSpawnPointHandler> pointHandler;
    int selectedTurnCount = 0;
    int waitTurnCount = 0;
    std::vector<engine::Ref<CharController>> ownedChars;
    bool isAreaHasCharacter = false;
    SavedOwnedChars savedOwnedChars;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual void OnTurnChanged(GameTurnManager::TurnType turnType, int turnCount) = 0;
    virtual bool CanCharacterAct() = 0;

    // "+" and the count rising over the area and fading out.
    void ActivateSpawnCountText(int spawnCount);
    void AddCharacterToArea(CharController* character);
    void RemoveCharacterFromArea(CharController* character);
    CharacterSO* GetCharacterSO() const { return characterSO; }
    // The live units.
    int GetOwnedCharsCount() const;

protected:
    // The cooldown panel on, telling how many of the side's turns are left.
    void ShowCooldown(int turnsLeft);
    void HideCooldownPanel();

private:
    void OnTurnChangedEvent(GameTurnManager::TurnType turnType, int turnCount);
    void OnRoundFinished();

    engine::Ref<GameTurnManager> turnEvents_;
    engine::Ref<SectionManager> roundEvents_;
};

}  // namespace game
