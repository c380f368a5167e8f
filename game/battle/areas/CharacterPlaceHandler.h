#pragma once
// Puts each picked card on the field: into the area that already holds its kind at once, or
// else it opens every free area for the player to drag on. A pick that no area can take is
// dropped with one log line, and the selection goes on as after a placement. A scene
// singleton of the battle scene; the player areas register on their first frame.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class BaseCharacterArea;
class CharacterSO;
class CharacterSellectionPopup;
class PlayerCharacterAreaController;

class CharacterPlaceHandler : public MonoSingleton<CharacterPlaceHandler> {
public:
    CharacterSO* currentSelectedCharacter = nullptr;  // the pick waiting to be placed
    int spawnCount = 0;
    std::vector<engine::Ref<PlayerCharacterAreaController>> characterAreaControllers;

    void Start() override;
    void OnDestroy() override;

    void OnSelectedEvent(CharacterSO* so, int count);
    void SetCurrentCharacter(CharacterSO* characterSO, int count);
    void OpenAvaiableAreas();
    void CloseAllAreas();
    void AddCharacterArea(PlayerCharacterAreaController* characterArea);
    // The registered areas that hold units, in registration order.
    std::vector<engine::Ref<BaseCharacterArea>> GetCharacterAreasHasCharacter() const;
    CharacterSO* GetCurrentSelectedSO() const { return currentSelectedCharacter; }
    int GetSpawnCount() const { return spawnCount; }
    // Whether a registered area carries that kind, with or without units.
    bool HasCharacterSo(const CharacterSO* characterSO) const;
    // The area with units nearest to `tr`; the earlier registered on a tie; none without units.
    PlayerCharacterAreaController* GetNearestPlayerArea(const engine::Transform& tr) const;

private:
    void DropPick();

    engine::Ref<CharacterSellectionPopup> selection_;
};

}  // namespace game
