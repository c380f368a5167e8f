#pragma once
// The simulated opponent of a battle, drawn when the scene is created: a list of up to 20
// leaderboard rows for the VS panel's roll, and from it the opponent's name, with points drawn
// apart from the row's own. A scene singleton of the battle scene.

#include <string>
#include <vector>

#include "game/framework/core/MonoSingleton.h"
#include "game/home/leaderboard/LeaderboardDataSO.h"

namespace game {

class OpponentSellection : public MonoSingleton<OpponentSellection> {
public:
    static constexpr int MIN_POINTS = 1;
    static constexpr int POINTS_END = 100;  // excluded

    LeaderboardDataSO* leaderboardData = nullptr;  // non-owning; assets live for the run
    std::string opponentName;
    int opponentPoint = 0;
    std::vector<LeaderboardDataSO::Entry> currentOpponentList;

    void Awake() override;

    void GenerateRandomOpponentList();
    void SelectRandomOpponent();

    const std::vector<LeaderboardDataSO::Entry>& GetOpponentList() const { return currentOpponentList; }
    const std::string& GetOpponentName() const { return opponentName; }
    int GetOpponentPoint() const { return opponentPoint; }
};

}  // namespace game
