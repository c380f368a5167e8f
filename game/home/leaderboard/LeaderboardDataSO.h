#pragma once
// The leaderboard table: made-up players with fixed points, authored once and read at run time.
// The home scene's board shows them around the player's row; the battle draws its opponents
// from them.
//
// Data assets are plain objects owned by the asset store (content::Assets) for the whole run.

#include <string>
#include <vector>

namespace game {

class LeaderboardDataSO {
public:
    struct Entry {
        std::string name;
        int points = 0;
    };

    static constexpr int RANDOM_ENTRY_COUNT = 20;

    std::string name;    // the asset's own name
    int entryCount = 0;  // rows RegenerateLeaderboard makes
    int maxPoints = 0;   // upper end of the generated points
    std::vector<Entry> entries;

    // Shuffles the table in place (it stays shuffled for the run) and returns a copy of its
    // first RANDOM_ENTRY_COUNT entries, all of them when there are fewer.
    std::vector<Entry> GetRandomEntry();

    // Authoring: rebuilds the table from NameList, in ascending order of points; entry i gets
    // points in [i * step, (i + 1) * step) with step = maxPoints / entryCount.
    void RegenerateLeaderboard();
};

}  // namespace game
