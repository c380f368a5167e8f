#include "game/home/leaderboard/LeaderboardDataSO.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/framework/utilities/KaltoListExtensions.h"
#include "game/home/leaderboard/NameList.h"

namespace game {

std::vector<LeaderboardDataSO::Entry> LeaderboardDataSO::GetRandomEntry() {
    KaltoListExtensions::Shuffle(entries);
    const size_t count = std::min(entries.size(), static_cast<size_t>(RANDOM_ENTRY_COUNT));
    return std::vector<Entry>(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(count));
}

void LeaderboardDataSO::RegenerateLeaderboard() {
    entries.clear();
    if (entryCount <= 0) return;
    const int step = maxPoints / entryCount;
    // Only the first row's name is kept from repeating; with a single name to draw from, that
    // can't be avoided, so the draw is not repeated then (it would never end).
    const bool canAvoidFirstName = NameList::names.size() > 1;
    for (int i = 0; i < entryCount; ++i) {
        std::string drawn = NameList::GetRandomName().value_or("");
        while (canAvoidFirstName && !entries.empty() && drawn == entries.front().name) {
            drawn = NameList::GetRandomName().value_or("");
        }
        const int points = (step > 0 ? engine::Random::Range(0, step) : 0) + i * step;
        entries.push_back({drawn, points});
    }
}

}  // namespace game
