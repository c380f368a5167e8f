#pragma once
// The stones of the round-result panel: the round's winner throws them, one after another, at
// the loser's next heart, which dissolves as each lands. On the result panel.

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/round/HealthUI.h"

namespace game {

class SectionAnimation : public engine::Component {
public:
    static constexpr float SPREAD_SECONDS = 0.6f;
    static constexpr float SPREAD_STEP = 100.0f;
    static constexpr float SPREAD_RISE = 5.0f;
    static constexpr float FLY_STRETCH = 1.6f;
    static constexpr float LAND_SECONDS = 0.3f;
    static constexpr float STONE_INTERVAL = 0.1f;
    static constexpr float TURN_DEGREES = 90.0f;

    HealthUI playerUI;
    HealthUI opponentUI;
    engine::Prefab stoneTemplate;  // root carries an Image
    float flyDuration = 1.0f;
    int stoneCount = 3;

    // Throws the winner's stones at the loser's next heart; nothing when no heart is left.
    void OnHealthLost(bool isPlayerLosing);
    void OnTap() { OnHealthLost(true); }

private:
    engine::Routine PlayStoneAnimation(engine::Ref<engine::RectTransform> from,
                                       engine::Ref<engine::RectTransform> to, float zRotation);
    void ThrowStone(const engine::RectTransform& from, const engine::Ref<engine::RectTransform>& to,
                    int index, float zRotation);
};

}  // namespace game
