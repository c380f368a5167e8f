#pragma once
// Fits its user-interface rectangle to the screen's safe area at creation, before components of
// default order are created, optionally reaching down to the bottom or up to the top edge.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace game {

class NotchSafeArea : public engine::Component {
public:
    static constexpr int EXECUTION_ORDER = -1000;

    bool ignoreBottom = false;
    bool ignoreTop = false;
    // Layout units the top edge goes below the safe area on a notched screen.
    float topSafeAreaOffset = 0.0f;

    int ExecutionOrder() const override { return EXECUTION_ORDER; }
    void Awake() override;

    void AdjustSafeArea();
    // The size of the drawable screen in pixels, the space the safe area is given in.
    static engine::Vector2Int GetCurrentResolution();
};

}  // namespace game
