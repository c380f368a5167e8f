#pragma once
// An animated pointing hand on the user interface, one independent component per hand. It
// starts invisible; each animate call fades it in and starts its loops, which run until Hide or
// the hand's destruction (only the drag gesture replaces its own earlier sequence). Hide stops
// every fade still running before it fades out, so the hand ends invisible whenever it is
// called, and leaves the loops' scale, rotation and position where they stand.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

class TutorialHand : public engine::Component {
public:
    // What the hand follows when set; an empty transform means none.
    struct Target {
        engine::Vector3 positionOffset{0, 0, 0};
        engine::Quaternion rotation = engine::QUATERNION_IDENTITY;
        engine::Ref<engine::RectTransform> transform;
    };

    static constexpr float FADE_IN_SECONDS = 1.0f;
    static constexpr float FADE_OUT_SECONDS = 0.5f;
    static constexpr float LOOP_DRAG_SECONDS = 1.2f;
    static constexpr float CLICK_SCALE = 0.8f;
    static constexpr float CLICK_SECONDS = 0.8f;
    static constexpr float CLICK_TILT_DEGREES = 40.0f;
    static constexpr float DRAG_FADE_IN_SECONDS = 0.01f;
    static constexpr float DRAG_MOVE_SECONDS = 1.0f;
    static constexpr float DRAG_FADE_OUT_SECONDS = 0.2f;
    static constexpr float SHOW_SECONDS = 0.5f;
    static constexpr float SHOW_SCALE_FROM = 0.9f;
    static constexpr float SHOW_SCALE_TO = 1.1f;
    static constexpr float FOLLOW_RATE = 15.0f;

    engine::Ref<engine::Image> img;
    engine::Ref<engine::RectTransform> rectTr;
    Target currentTarget;
    engine::Vector3 defaultPos{0, 0, 0};  // where the drag gestures start
    engine::TweenHandle seq;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetToTarget(const Target& target) { currentTarget = target; }
    // Fades in; the picture pulses smaller and tilts, forever.
    void AnimateClicked();
    // Fades in and moves the hand from its start to `pos` (world space) and back, forever.
    void AnimateLoopDragMovement(engine::Vector3 pos);
    // A drag from the start to `pos` that fades out at the end and begins again, forever.
    void AnimateDragMovement(engine::Vector3 pos);
    void Show();
    // Fades out; the loops stop where they are.
    void Hide();

private:
    engine::RectTransform* ImageRect() const;
};

}  // namespace game
