/*
 * Bobs a picture between its resting height and 50 units above it, driven by the troop popup's
 * shown and hidden events. The height read in Awake is the base for both the bob and the reset.
 */
#include "game/home/troops/TroopIconAnimation.h"

#include "engine/tween/UiShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "game/home/troops/TroopUpgradePopup.h"

namespace game {

void TroopIconAnimation::Awake() {
    iconRect = dynamic_cast<engine::RectTransform*>(&transform());
    if (iconRect) startingPosY = iconRect->anchoredPosition().y;
}

void TroopIconAnimation::Start() {
    if (!TroopUpgradePopup::instance) return;
    TroopUpgradePopup::instance->PopupShownEvent.AddListener(this, &TroopIconAnimation::PlayAnim);
    TroopUpgradePopup::instance->PopupHiddenEvent.AddListener(this, &TroopIconAnimation::StopAnim);
}

void TroopIconAnimation::OnDestroy() {
    // The bob loops without end, so it has to be stopped before its target goes.
    weaponTween.Kill();
}

void TroopIconAnimation::PlayAnim() {
    if (!iconRect) return;
    // Only one bob at a time: a second would fight the first for the height forever.
    weaponTween.Kill();
    // From a resting height of 20 the target is 70; one way takes 1.5 s, so up and back down takes
    // 3 s.
    weaponTween = engine::TweenAnchorPosY(*iconRect, startingPosY + BOB_HEIGHT, BOB_SECONDS)
                      .SetEase(engine::Ease::InOutSine)
                      .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Yoyo);
}

void TroopIconAnimation::StopAnim() {
    weaponTween.Kill();
    // The height is put back by hand; x becomes 0 too, whatever it was before.
    if (iconRect) iconRect->SetAnchoredPosition({0.0f, startingPosY});
}

}  // namespace game
