#pragma once
// The player's spawner: creates the player's units and finds those a bullet reaches. One per
// battle scene.

#include <vector>

#include "engine/core/Transform.h"
#include "game/battle/spawning/CharacterSpawner.h"

namespace game {

class PlayerCharacterSpawner : public CharacterSpawner<PlayerCharacterSpawner> {
public:
    // Units are measured from this high above their feet.
    static constexpr float VEHICLE_AIM_HEIGHT = 3.5f;
    static constexpr float FOOT_AIM_HEIGHT = 1.0f;

    // The units of that kind within `maxDistance` of `target` (3-D, from their aim height),
    // nearest first, at most `characterCount`.
    std::vector<engine::Ref<CharController>> GetAvaiableCharacters(const CharacterSO* characterSO,
                                                                   float maxDistance, int characterCount,
                                                                   const engine::Transform& target) const;
};

}  // namespace game
