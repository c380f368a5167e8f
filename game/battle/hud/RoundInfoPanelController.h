#pragma once
// The "Round " banner shown while both sides stand ready, before a round's first turn. A scene
// singleton of the battle scene.

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class RoundInfoPanelController : public MonoSingleton<RoundInfoPanelController> {
public:
    static constexpr float OPEN_SECONDS = 0.5f;
    static constexpr float CLOSE_SECONDS = 0.25f;

    engine::Ref<engine::RectTransform> RoundInfoPanel;
    engine::Ref<engine::Text> roundText;

    // "Round " and the number of the round being fought, popping in.
    void OpenRoundInfoPanel();
    // Shrinks away, then switches off.
    void CloseRoundInfoPanel();
};

}  // namespace game
