#pragma once
// The unlock rule of the home scene: a troop is unlocked once the player's points (pending ones
// included) reach its target; the placeholder card `fakeTroop` never is.

#include "game/framework/core/MonoSingleton.h"

namespace game {

class TroopSO;

class TroopUnlockManager : public MonoSingleton<TroopUnlockManager> {
public:
    const TroopSO* fakeTroop = nullptr;  // non-owning; may be empty

    bool IsUnlocked(const TroopSO* troopSO) const;
};

}  // namespace game
