#pragma once
// One dealt troop card. At a deal it cycles its tint through its colours, settles on the deal's
// rarity colour, fills in its unit kind, count and rarity, slides its labels in and stops its
// spinning picture on the kind's own; only then does it take a tap, which picks it. Created by
// the selection popup under its card row and destroyed by it when the deal ends.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class CharacterSO;
class CharacterSellectionPopup;
class SlotMachineDynamic;

class CharSlotController : public engine::Component {
public:
    static constexpr float LABEL_SECONDS = 0.3f;
    static constexpr float NAME_SECONDS = 0.3f;
    static constexpr float COVER_SECONDS = 0.2f;
    static constexpr float LABEL_HOME_Y = 1.0f;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> rarityText;
    engine::Ref<engine::Text> desText;
    engine::Ref<engine::RectTransform> rarityLabelRect;
    engine::Ref<engine::RectTransform> rarityBGRect;
    engine::Ref<engine::RectTransform> nameRect;
    engine::Ref<engine::RectTransform> bgRect;
    engine::Ref<engine::Image> slotBG;
    engine::Ref<engine::Image> frameBG;
    engine::Ref<engine::Image> nameBorder;
    engine::Ref<SlotMachineDynamic> slotMachine;
    std::vector<engine::Ref<engine::Image>> targetImages;
    std::vector<engine::Color> cycleColors;
    float delay = 0.0f;
    float colorDuration = 0.1f;
    int repeatCount = 3;
    engine::Ref<engine::RectTransform> rect;
    CharacterSO* characterSO = nullptr;  // non-owning
    engine::TweenHandle slotSequance;

    void Awake() override;
    void OnDestroy() override;

    // Joins the popup's AnimationStartEvent: the next deal's reveal plays on this card.
    void Subscribe();
    void PlaySlotAnim(engine::Color finalColor);
    void SetSlotData();
    void SetBackground();
    void OnTapButton();
    // Out of play for good: the card takes no tap, and the pointer goes through it to the field.
    void Retire();

    // The colour of the cycle at `t` in [0, 1]: colour i of n sits at i / (n - 1), opaque.
    engine::Color CycleColorAt(float t) const;

private:
    void TintTargets(engine::Color colour);

    engine::Ref<CharacterSellectionPopup> popup_;
    float cycle_ = 0.0f;
};

}  // namespace game
