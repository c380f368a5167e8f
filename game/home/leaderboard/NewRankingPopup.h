#pragma once
// Announces the player's new rank at the end of a leaderboard climb; the player closes it.

#include "engine/core/Ref.h"
#include "game/framework/ui/BasePopup.h"

namespace engine {
class Text;
}

namespace game {

class NewRankingPopup : public BasePopup<NewRankingPopup> {
public:
    engine::Ref<engine::Text> rankingText;

    void ShowRanking(int ranking);
};

}  // namespace game
