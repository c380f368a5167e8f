/*
 * Drives the badge with two tween handles, the endless wobble and the shrink, and lets one replace
 * the other. AnimateAppear cancels a shrink and starts the wobble; Hide stops the wobble and
 * starts the shrink, whose closing callback destroys the object or switches it off. OnDestroy
 * kills both, as they act on this object.
 */
#include "game/framework/indicators/Indicator.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

void Indicator::Awake() {
    AnimateAppear();
    if (!anchored_) SetAnchor(Locations::MidRightDown);
}

void Indicator::OnDestroy() {
    if (rotationSequence.IsActive()) rotationSequence.Kill();
    if (closingSequence.IsActive()) closingSequence.Kill();
}

void Indicator::Show() {
    AnimateAppear();
    gameObject().SetActive(true);
}

void Indicator::Hide(bool destroy) {
    // A second Hide during the shrink is ignored, so the first call's `destroy` choice stands.
    if (closingSequence.IsActive() && closingSequence.IsPlaying()) return;
    // The wobble has to be killed, since AnimateAppear returns early while it plays; the rotation
    // is reset because it may have stopped mid-swing.
    if (rotationSequence.IsActive()) {
        rotationSequence.Kill();
        transform().SetLocalRotation(engine::QUATERNION_IDENTITY);
    }

    engine::Sequence& shrink = engine::Tweens::Sequence();
    shrink.SetTarget(&gameObject());
    shrink.Append(
        engine::TweenScale(transform(), engine::VECTOR3_ZERO, SHRINK_SECONDS).SetEase(engine::Ease::InBack));
    shrink.AppendCallback([this, destroy] {
        if (destroy) {
            engine::Object::Destroy(gameObject());
        } else {
            gameObject().SetActive(false);
            transform().SetLocalScale(engine::VECTOR3_ONE);
        }
    });
    closingSequence = shrink;
}

void Indicator::SetAnchor(engine::Vector2 anchor) {
    anchored_ = true;
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (!rect) return;
    // Equal minimum and maximum anchors pin the badge to one point, so a resized parent moves it
    // without stretching it.
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

void Indicator::AnimateAppear() {
    // Awake and repeated Show calls all come here; a loop that is already playing is kept, not
    // doubled.
    if (rotationSequence.IsActive() && rotationSequence.IsPlaying()) return;
    // Killed before its callback can destroy or switch off the badge now being shown.
    if (closingSequence.IsActive()) closingSequence.Kill();
    transform().SetLocalScale(engine::VECTOR3_ONE);

    engine::Sequence& loop = engine::Tweens::Sequence();
    loop.SetTarget(&gameObject());
    loop.AppendInterval(LOOP_LEAD_SECONDS);
    loop.Append(engine::TweenPunchRotation(transform(), {0.0f, 0.0f, WOBBLE_DEGREES}, WOBBLE_SECONDS,
                                           WOBBLE_VIBRATO, WOBBLE_ELASTICITY));
    loop.AppendInterval(LOOP_REST_SECONDS);
    // One round lasts 1 + 1 + 3 = 5 seconds, with the wobble in the second of them.
    loop.SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Restart);
    rotationSequence = loop;
}

}  // namespace game
