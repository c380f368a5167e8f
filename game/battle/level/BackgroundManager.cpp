/*
 * Chooses the background once, in Start, from the win count, and changes nothing when
 * LevelStatusManager or the chosen entry is absent.
 */
#include "game/battle/level/BackgroundManager.h"

#include "engine/core/Log.h"
#include "game/battle/level/LevelStatusManager.h"

namespace game {

void BackgroundManager::Start() {
    if (!LevelStatusManager::instance) {
        engine::Log::Warning("BackgroundManager: no LevelStatusManager in the scene");
        return;
    }
    const int levelsWon = LevelStatusManager::instance->GetCurrentLevel();
    // Testing against 0 also holds for a negative odd count, where the remainder is -1.
    const size_t index = levelsWon % 2 != 0 ? 1 : 0;
    if (index < backgrounds.size() && backgrounds[index]) backgrounds[index]->SetActive(true);
}

}  // namespace game
