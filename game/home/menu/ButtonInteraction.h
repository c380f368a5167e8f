#pragma once
// Press feedback for any button: it shrinks to `pressedScale` while held and springs back on
// release, with a haptic pulse and a sound, each over 0.1 s of real time. A button that is not
// interactable gives no feedback; one that stopped being interactable while held (or was
// switched off) still gets its scale back, silently.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "game/framework/audio/HapticManager.h"

namespace engine {
class RectTransform;
class Selectable;
}  // namespace engine

namespace game {

class AudioTagSO;

class ButtonInteraction : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    static constexpr float PRESS_SECONDS = 0.1f;

    bool affectsParent = false;
    float pressedScale = 0.95f;
    HapticManager::Haptic hapticType = HapticManager::Haptic::Medium;
    AudioTagSO* soundTag = nullptr;  // non-owning; may be empty
    engine::Ref<engine::Selectable> button;
    engine::Ref<engine::RectTransform> target;
    engine::TweenHandle downTween;
    engine::TweenHandle upTween;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void KillTweens();

private:
    bool Interactable() const;
    void ScaleTo(float scale, engine::TweenHandle& handle);
    bool pressed_ = false;
};

}  // namespace game
