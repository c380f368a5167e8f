/*
 * Shows one leaderboard entry and its rank. Initialize fills name, points and background and can
 * be called again for new data; SetVisual handles the rank separately and skips unchanged values.
 */
#include "game/home/leaderboard/LeaderboardEntryView.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIShine.h"

namespace game {

void LeaderboardEntryView::Initialize(const LeaderboardDataSO::Entry& shown, bool playerRow) {
    entry = shown;
    isPlayer = playerRow;
    if (nameLabel) nameLabel->text = entry.name;
    if (pointLabel) pointLabel->text = std::to_string(entry.points);
    if (regularBG) regularBG->SetActive(!isPlayer);
    if (playerBG) playerBG->SetActive(isPlayer);
}

void LeaderboardEntryView::SetVisual(int newRanking) {
    // ranking starts at -1, so the first real rank, 1 or more, gets through.
    if (newRanking == ranking) return;
    ranking = newRanking;
    if (medalImage) {
        // From rank 4 on the medal object is hidden and keeps its last sprite.
        medalImage->gameObject().SetActive(ranking <= MEDAL_RANKS);
        if (ranking == 1) medalImage->SetSprite(firstMedal);
        if (ranking == 2) medalImage->SetSprite(secondMedal);
        if (ranking == 3) medalImage->SetSprite(thirdMedal);
    }
    if (rankingLabel) rankingLabel->text = std::to_string(ranking);
    SetShine(isPlayer ? playerBG.Get() : regularBG.Get(), ranking == 1);
}

void LeaderboardEntryView::SetShine(engine::GameObject* background, bool on) {
    if (!background) return;
    if (auto* shine = background->GetComponent<engine::UIShine>()) shine->SetEnabled(on);
}

}  // namespace game
