#pragma once
// An animated pointing hand on the user interface. It starts invisible; each animation fades it
// in and starts its loops, which run until Hide or the hand's destruction.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

class TutorialHand : public engine::Component {
public:
    static constexpr float FADE_IN_SECONDS = 1.0f;
    static constexpr float FADE_OUT_SECONDS = 0.5f;
    static constexpr float LOOP_DRAG_SECONDS = 1.2f;

    engine::Ref<engine::Image> img;
    engine::Ref<engine::RectTransform> rectTr;
    engine::Vector3 defaultPos{0, 0, 0};  // where the drag gestures start
    engine::TweenHandle seq;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Fades in and moves the hand from its start to `pos` (world space) and back, forever.
    void AnimateLoopDragMovement(engine::Vector3 pos);
    // Fades out; the loops stop where they are.
    void Hide();

private:
    engine::RectTransform* ImageRect() const;
};

}  // namespace game
