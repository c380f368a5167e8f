#pragma once
// Demonstrates the arrows: points the player arrow at one target and shows an indicator arrow
// over each of a list of points in turn, 3 s each.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class ArrowExampleController : public engine::Component {
public:
    static constexpr float INDICATOR_HEIGHT = 1.5f;
    static constexpr float INDICATOR_SECONDS = 3.0f;

    engine::Ref<engine::Transform> arrowTarget;
    // Its root carries an IndicatorArrowController.
    engine::Prefab indicatorTemplate;
    std::vector<engine::Ref<engine::Transform>> indicatorTargets;

    void Start() override;

    void ShowArrow();
    void HideArrow();

private:
    engine::Routine VisitTargets();
};

}  // namespace game
