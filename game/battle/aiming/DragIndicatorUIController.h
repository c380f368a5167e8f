#pragma once
// A two-point line of the player's drag, from the press point toward the finger and at most
// `maxDistance` long, drawn in the plane of the trajectory preview (z = 0) under the finger. It
// reacts to every touch, whatever the turn: shown at the press, hidden at the release.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/render/LineRenderer.h"
#include "game/framework/input/InputManager.h"

namespace game {

class DragIndicatorUIController : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> lineRenderer;
    float maxDistance = 2.0f;  // world units

    void Start() override;
    void OnDestroy() override;

    void OnTouchStart(InputManager::TouchData data);
    void OnTouchContinue(InputManager::TouchData data);
    void OnTouchEnd(InputManager::TouchData data);
    void UpdateLine(InputManager::TouchData data);
    // A touch position (screen widths) as the point of the plane z = 0 under it.
    static engine::Vector3 ScreenToWorld(engine::Vector3 normalizedScreenPos);

private:
    engine::Ref<InputManager> input_;
};

}  // namespace game
