#pragma once
// One row of the leaderboard: name, points and rank, a medal for the first three ranks, and a
// background of its own for the player's row. Rows live as long as the home scene; the board
// moves them and gives them their rank every frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/home/leaderboard/LeaderboardDataSO.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class LeaderboardEntryView : public engine::Component {
public:
    static constexpr int MEDAL_RANKS = 3;

    engine::Ref<engine::Text> nameLabel;
    engine::Ref<engine::Text> pointLabel;
    engine::Ref<engine::Text> rankingLabel;
    // Each background carries a shine, played only on the first rank.
    engine::Ref<engine::GameObject> regularBG;
    engine::Ref<engine::GameObject> playerBG;
    engine::Ref<engine::GameObject> rankingHolder;
    engine::Ref<engine::Image> medalImage;
    engine::Sprite firstMedal;
    engine::Sprite secondMedal;
    engine::Sprite thirdMedal;

    bool isPlayer = false;
    int ranking = -1;
    LeaderboardDataSO::Entry entry;

    void Initialize(const LeaderboardDataSO::Entry& shown, bool playerRow);
    // Touches the labels only when the rank changes: the board calls it every frame.
    void SetVisual(int newRanking);
    const LeaderboardDataSO::Entry& GetEntryData() const { return entry; }

private:
    void SetShine(engine::GameObject* background, bool on);
};

}  // namespace game
