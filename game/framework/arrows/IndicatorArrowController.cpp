/*
 * Animates the mesh child with a looping bob, a looping spin and an alpha fade. The two loops
 * never end by themselves, so their handles are kept until FinishRemoval kills them. Awake looks
 * up the material overrider that Start and Remove use; without one the arrow appears and goes
 * without a fade.
 */
#include "game/framework/arrows/IndicatorArrowController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/framework/rendering/KaltoMaterialOverrider.h"

namespace game {

void IndicatorArrowController::Awake() {
    materialOverrider = mesh ? mesh->GetComponent<KaltoMaterialOverrider>() : nullptr;
}

void IndicatorArrowController::Start() {
    if (!mesh) return;
    engine::Transform& arrow = *mesh;
    // The bob ends each round at height 0, so the arrow has to start there too.
    arrow.SetLocalPosition(engine::VECTOR3_ZERO);

    engine::Sequence& bob = engine::Tweens::Sequence();
    bob.SetTarget(&gameObject());
    bob.Append(
        engine::TweenLocalPositionY(arrow, upDownLenght, upDownDuration).SetEase(engine::Ease::InOutCubic));
    bob.Append(engine::TweenLocalPositionY(arrow, 0.0f, upDownDuration).SetEase(engine::Ease::InOutCubic));
    // Restart shows no jump, because the second half ends where the first begins. With the default
    // values a round takes 1 s.
    bob.SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Restart);
    sq = bob;

    if (materialOverrider) materialOverrider->AnimateAlpha(1.0f, FADE_SECONDS).SetEase(engine::Ease::Linear);

    rotateTween = engine::TweenLocalRotation(arrow, {0.0f, SPIN_DEGREES, 0.0f}, SPIN_SECONDS,
                                             engine::RotateMode::FastBeyond360)
                      .SetRelative()
                      .SetEase(engine::Ease::Linear)
                      .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Restart);
}

void IndicatorArrowController::Remove() {
    if (!materialOverrider) {
        FinishRemoval();
        return;
    }
    // Bob and spin go on during the fade; they are stopped only when it completes.
    materialOverrider->AnimateAlpha(0.0f, FADE_SECONDS).SetEase(engine::Ease::Linear).OnComplete([this] {
        FinishRemoval();
    });
}

// The loops are killed before the object is destroyed, so they no longer drive its transform when
// it goes.
void IndicatorArrowController::FinishRemoval() {
    sq.Kill();
    rotateTween.Kill();
    engine::Object::Destroy(gameObject(), DESTROY_DELAY_SECONDS);
}

}  // namespace game
