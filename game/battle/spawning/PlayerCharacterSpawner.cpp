/*
 * Finds the player's units near a point by handing the shared search a squared 3-D distance for
 * each unit, measured from a raised aim point.
 */
#include "game/battle/spawning/PlayerCharacterSpawner.h"

#include "engine/core/Log.h"
#include "engine/math/VectorMath.h"

namespace game {

std::vector<engine::Ref<CharController>> PlayerCharacterSpawner::GetAvaiableCharacters(
    const CharacterSO* characterSO, float maxDistance, int characterCount,
    const engine::Transform& target) const {
    const float height = characterSO && characterSO->isVehicle ? VEHICLE_AIM_HEIGHT : FOOT_AIM_HEIGHT;
    const engine::Vector3 aim = target.position();
    const float reach = maxDistance * maxDistance;
    return UnitsWithinReach(characterSO, maxDistance, characterCount, [&](const CharController& unit) {
        // For a foot unit at the origin and a target at (3, 1, 4), the raised point is (0, 1, 0)
        // and the result 9 + 0 + 16 = 25.
        const float sqrDistance =
            engine::SqrMagnitude(unit.transform().position() + engine::Vector3{0.0f, height, 0.0f} - aim);
        engine::Log::Info(sqrDistance <= reach ? "FoundCharacter" : "characterAway");
        return sqrDistance;
    });
}

}  // namespace game
