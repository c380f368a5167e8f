/*
 * Opens the popup first, then writes the rank as decimal text if a label is assigned.
 */
#include "game/home/leaderboard/NewRankingPopup.h"

#include <string>

#include "engine/ui/Text.h"

namespace game {

void NewRankingPopup::ShowRanking(int ranking) {
    Show();
    if (rankingText) rankingText->text = std::to_string(ranking);
}

}  // namespace game
