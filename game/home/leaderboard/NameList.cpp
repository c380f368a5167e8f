/*
 * Returns nullopt before an index is drawn when the shared static list is empty.
 */
#include "game/home/leaderboard/NameList.h"

#include "engine/core/Random.h"

namespace game {

std::optional<std::string> NameList::GetRandomName() {
    if (names.empty()) return std::nullopt;
    return names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}

}  // namespace game
