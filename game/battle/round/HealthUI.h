#pragma once
// One side's hearts on the round-result panel, and where that side's stones start from. The
// next heart to lose moves on by one each time a heart is taken; it only grows in a battle.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDissolve.h"

namespace game {

struct HealthUI {
    engine::Ref<engine::RectTransform> origin;
    std::vector<engine::Ref<engine::UIDissolve>> hearts;
    int currentHealthIndex = 0;

    // The next heart's rectangle, taking it; none once every heart is taken.
    engine::RectTransform* GetTargetHeart() {
        if (currentHealthIndex < 0 || size_t(currentHealthIndex) >= hearts.size()) return nullptr;
        const engine::Ref<engine::UIDissolve>& heart = hearts[size_t(currentHealthIndex)];
        currentHealthIndex += 1;
        return heart ? dynamic_cast<engine::RectTransform*>(&heart->transform()) : nullptr;
    }
};

}  // namespace game
