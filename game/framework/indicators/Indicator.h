#pragma once
// A notification badge on a user-interface element: wobbles on a loop while shown and shrinks
// away when hidden. Hidden badges stay under their element, switched off, ready for reuse.

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class Indicator : public engine::Component {
public:
    // Anchor points on the parent element, in fractions of its size (x rightward, y upward).
    struct Locations {
        static inline const engine::Vector2 UpperCenter{0.5f, 1.0f};
        static inline const engine::Vector2 UpperRight{1.0f, 1.0f};
        static inline const engine::Vector2 UpperLeft{0.0f, 1.0f};
        static inline const engine::Vector2 MidRight{0.75f, 1.0f};
        static inline const engine::Vector2 MidLeft{0.25f, 1.0f};
        static inline const engine::Vector2 InnerRight{0.75f, 0.75f};
        static inline const engine::Vector2 InnerLeft{0.25f, 0.75f};
        static inline const engine::Vector2 MidRightDown{1.0f, 0.75f};
        static inline const engine::Vector2 MidLeftDown{0.0f, 0.75f};
    };

    static constexpr float LOOP_LEAD_SECONDS = 1.0f;
    static constexpr float WOBBLE_SECONDS = 1.0f;
    static constexpr float WOBBLE_DEGREES = 30.0f;
    static constexpr int WOBBLE_VIBRATO = 10;
    static constexpr float WOBBLE_ELASTICITY = 1.0f;
    static constexpr float LOOP_REST_SECONDS = 3.0f;
    static constexpr float SHRINK_SECONDS = 0.5f;

    engine::TweenHandle rotationSequence;
    engine::TweenHandle closingSequence;

    void Awake() override;
    void OnDestroy() override;

    void Show();
    void Hide(bool destroy);
    // Puts the badge's pivot exactly on `anchor` of its parent.
    void SetAnchor(engine::Vector2 anchor);
    void AnimateAppear();

private:
    // A badge anchored before its creation step ran (made under an inactive element) keeps
    // that anchor instead of falling back to the default one.
    bool anchored_ = false;
};

}  // namespace game
