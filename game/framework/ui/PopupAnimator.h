#pragma once
// Pops its rectangle in (vertical scale 0.01 -> 1, back-out) when its popup shows and shrinks it
// (1 -> 0.25, cubic-in) when it hides, both on real time.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

class PopupAnimator : public engine::Component {
public:
    static constexpr float DURATION = 0.25f;

    engine::Ref<engine::RectTransform> rectTransform;

    void Awake() override;

private:
    void OnShown();
    void OnHidden();
};

}  // namespace game
