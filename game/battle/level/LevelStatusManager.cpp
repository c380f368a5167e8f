#include "game/battle/level/LevelStatusManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Saturating.h"

namespace game {

void LevelStatusManager::Awake() {
    MonoSingleton<LevelStatusManager>::Awake();
    randomLevel = engine::Random::Range(0, static_cast<int>(levelInfos.size()));
    if (levelInfos.empty()) engine::Log::Error("LevelStatusManager: the level table is empty");
}

int LevelStatusManager::GetCurrentLevelIndex() {
    const int saved = level.Get(COMPLETED_KEY, 0);
    // A negative saved index (a hand-edited file) is as unusable as one past the end.
    if (saved >= 0 && saved < static_cast<int>(levelInfos.size())) return saved;
    return randomLevel;
}

LevelStatusManager::LevelInfo LevelStatusManager::GetCurrentLevelInfo() {
    const int index = GetCurrentLevelIndex();
    if (index < 0 || index >= static_cast<int>(levelInfos.size())) return LevelInfo{};
    return levelInfos[static_cast<size_t>(index)];
}

int LevelStatusManager::GetCurrentLevel() {
    return level.Get(LEVEL_KEY, 0);
}

void LevelStatusManager::LevelCompleted() {
    const int index = GetCurrentLevelIndex();
    // One write for both keys: a run killed in between must not advance the level alone.
    level.SetMany({{COMPLETED_KEY, index + 1}, {LEVEL_KEY, engine::SaturatingAdd(GetCurrentLevel(), 1)}});
}

}  // namespace game
