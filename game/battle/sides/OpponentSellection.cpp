/*
 * Awake draws the list and then picks from it; the order matters because the opponent's name comes
 * out of that list.
 */
#include "game/battle/sides/OpponentSellection.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

void OpponentSellection::Awake() {
    MonoSingleton::Awake();
    GenerateRandomOpponentList();
    SelectRandomOpponent();
}

void OpponentSellection::GenerateRandomOpponentList() {
    if (!leaderboardData) {
        engine::Log::Warning("OpponentSellection: no leaderboard table; the opponent list is empty");
        currentOpponentList.clear();
        return;
    }
    currentOpponentList = leaderboardData->GetRandomEntry();
}

void OpponentSellection::SelectRandomOpponent() {
    // With no rows, the name and points keep their earlier values.
    if (currentOpponentList.empty()) return;
    // The upper bound is excluded: 20 rows give an index of 0 to 19.
    const int row = engine::Random::Range(0, int(currentOpponentList.size()));
    opponentName = currentOpponentList[size_t(row)].name;
    opponentPoint = engine::Random::Range(MIN_POINTS, POINTS_END);
}

}  // namespace game
