#pragma once
// The screens of a round's and a level's end: the round-result panel, and the win and fail
// popups, each with its reward row and its button home.

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {
class SectionAnimation;
}

namespace content {

// What the round decision is wired to on the result panel.
struct RoundResultPanel {
    engine::RectTransform* panel;
    engine::RectTransform* playerPanelRect;
    engine::Text* playerNameText;
    engine::Text* playerPointText;
    engine::RectTransform* opponentPanelRect;
    engine::Text* opponentNameText;
    engine::Text* opponentPointText;
    engine::Image* opponentIcon;
    engine::RectTransform* lineRect;
    game::SectionAnimation* sectionAnimation;
};

// The round-result panel: both sides' plates with their hearts, the divider and the stones.
RoundResultPanel BuildRoundResultPanel(engine::Transform& canvas);

void BuildLevelEndPopups(engine::Transform& canvas);

}  // namespace content
