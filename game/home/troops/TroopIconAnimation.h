#pragma once
// A picture in the troop popup that bobs up and down while the popup is shown and snaps back
// to where it started when the popup hides.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class RectTransform;
}

namespace game {

class TroopIconAnimation : public engine::Component {
public:
    static constexpr float BOB_HEIGHT = 50.0f;
    static constexpr float BOB_SECONDS = 1.5f;

    engine::Ref<engine::RectTransform> iconRect;
    float startingPosY = 0.0f;
    engine::TweenHandle weaponTween;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PlayAnim();
    void StopAnim();
};

}  // namespace game
