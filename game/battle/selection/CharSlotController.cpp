/*
 * Plays one character card of a deal and reports the tap that picks it. The popup's start event
 * runs PlaySlotAnim, which spins the portrait, cycles the tint, fills in the card's data, uncovers
 * it step by step and only then lets it be tapped. Subscribe must come first, as it sets the popup
 * that the animation, the texts and the tap rely on. A tap asks the popup for the pick before it
 * hands over the character.
 */
#include "game/battle/selection/CharSlotController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "game/battle/data/CharacterSO.h"
#include "game/battle/selection/CharacterSellectionPopup.h"
#include "game/battle/selection/SlotMachineDynamic.h"
#include "game/framework/utilities/KaltoListExtensions.h"

namespace game {

namespace {

engine::Color WithAlpha(engine::Color colour, float alpha) {
    colour.a = alpha;
    return colour;
}

}  // namespace

void CharSlotController::Awake() {
    rect = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&transform()));
    if (button) {
        button->onClick.AddListener(this, &CharSlotController::OnTapButton);
        // Stays off until the last step of PlaySlotAnim, so a card cannot be picked while still
        // covered.
        button->interactable = false;
    }
}

void CharSlotController::OnDestroy() {
    if (popup_) popup_->AnimationStartEvent.RemoveListener(this, &CharSlotController::PlaySlotAnim);
    // The sequence's callbacks hold this card, so it must not run on after the card is gone.
    slotSequance.Kill();
}

void CharSlotController::Subscribe() {
    popup_ = CharacterSellectionPopup::instance;
    if (popup_) popup_->AnimationStartEvent.AddListener(this, &CharSlotController::PlaySlotAnim);
}

// Blends evenly along the colour list, with t held to 0..1. With four colours, t = 0.5 gives
// scaled 1.5, so from is 1 and along 0.5: halfway between the second and third colours. An empty
// list gives white, a single entry that colour.
engine::Color CharSlotController::CycleColorAt(float t) const {
    if (cycleColors.empty()) return engine::Color::WHITE;
    if (cycleColors.size() == 1) return WithAlpha(cycleColors.front(), 1.0f);
    const float scaled = std::clamp(t, 0.0f, 1.0f) * float(cycleColors.size() - 1);
    // Capped so that from + 1 stays in range: with four colours t = 1 gives scaled 3, from 2 and
    // along 1, which is exactly the last colour.
    const size_t from = std::min(size_t(scaled), cycleColors.size() - 2);
    const float along = scaled - float(from);
    const engine::Color& a = cycleColors[from];
    const engine::Color& b = cycleColors[from + 1];
    return {a.r + (b.r - a.r) * along, a.g + (b.g - a.g) * along, a.b + (b.b - a.b) * along, 1.0f};
}

void CharSlotController::TintTargets(engine::Color colour) {
    for (const auto& image : targetImages) {
        // Each image keeps its own alpha, so tinting does not reveal a transparent one.
        if (image) image->color = WithAlpha(colour, image->color.a);
    }
}

void CharSlotController::PlaySlotAnim(engine::Color finalColor) {
    slotSequance.Kill();
    if (slotMachine && popup_) {
        // A local copy, so shuffling it leaves the popup's list alone and gives each card its own
        // spin order.
        std::vector<std::string> sprites = popup_->GetCharSprites();
        KaltoListExtensions::Shuffle(sprites);
        slotMachine->StartSpin(sprites);
    }
    // One pass gives every colour colorDuration: four colours at 0.1 s make 0.4 s, played
    // repeatCount times.
    const float cycleSeconds = colorDuration * float(cycleColors.size());

    engine::Sequence& sequence = engine::Tweens::Sequence();
    sequence.SetTarget(this);
    cycle_ = 0.0f;
    sequence.Append(engine::Tweens::To<float>(
                        this, [this] { return cycle_; },
                        [this](float value) {
                            cycle_ = value;
                            TintTargets(CycleColorAt(value));
                        },
                        1.0f, cycleSeconds)
                        .From(0.0f)
                        .SetEase(engine::Ease::Linear)
                        .SetLoops(repeatCount, engine::LoopType::Restart));
    // The settling tint runs beside the sequence, so that the pause that follows starts at once.
    sequence.AppendCallback([this, finalColor] {
        for (const auto& image : targetImages) {
            if (image) engine::TweenColor(*image, WithAlpha(finalColor, image->color.a), colorDuration);
        }
        SetSlotData();
        SetBackground();
    });
    sequence.AppendInterval(delay);
    if (rarityLabelRect) {
        sequence.Append(engine::TweenAnchorPosY(*rarityLabelRect, LABEL_HOME_Y, LABEL_SECONDS)
                            .SetEase(engine::Ease::InOutCubic));
    } else {
        // Stands in for a missing label with the same length, so the later steps keep their
        // timing; the name and cover steps below do likewise.
        sequence.AppendInterval(LABEL_SECONDS);
    }
    if (bgRect)
        sequence.Join(engine::TweenScaleY(*bgRect, 1.0f, LABEL_SECONDS).SetEase(engine::Ease::OutBack));
    // Joined to the label's step, so the panel shakes as the label starts to move, not after it.
    sequence.JoinCallback([this] {
        if (popup_) popup_->ShakePanel();
    });
    sequence.AppendCallback([this] {
        // The reel settles on the card's real portrait just before the name opens; until then it
        // shows shuffled sprites.
        if (slotMachine && characterSO) slotMachine->StopSpin(characterSO->charSprite);
    });
    if (nameRect) {
        sequence.Append(engine::TweenScaleX(*nameRect, 1.0f, NAME_SECONDS).SetEase(engine::Ease::OutBack));
    } else {
        sequence.AppendInterval(NAME_SECONDS);
    }
    if (rarityBGRect) {
        sequence.Append(
            engine::TweenScaleY(*rarityBGRect, 0.0f, COVER_SECONDS).SetEase(engine::Ease::OutBack));
    } else {
        sequence.AppendInterval(COVER_SECONDS);
    }
    sequence.AppendCallback([this] {
        if (button) button->interactable = true;
    });
    slotSequance = sequence;
}

void CharSlotController::SetSlotData() {
    if (!characterSO) return;
    // Without a popup the amount reads 0, and the rarity text is left as it is.
    const int amount = popup_ ? popup_->GetCharAmount(characterSO) : 0;
    if (desText) {
        // Appended piece by piece: the optimiser warns falsely about "+" + a number.
        std::string description = std::to_string(amount);
        // An amount of 3 gives "+3" on the first line and the character's name on the second.
        description.insert(description.begin(), '+');
        description += '\n';
        description += characterSO->charName;
        desText->text = description;
    }
    if (nameText) nameText->text = characterSO->charName;
    if (rarityText && popup_) rarityText->text = popup_->GetRarityName();
}

void CharSlotController::SetBackground() {
    if (!popup_) return;
    const engine::Color dark = popup_->GetDarkColor();
    for (engine::Image* image : {slotBG.Get(), frameBG.Get(), nameBorder.Get()}) {
        if (image) image->color = dark;
    }
}

// Takes the card out of play. The raycast flags are cleared as well as the button, since the
// deal's last step could switch the button on again, while nothing in this class restores the
// flags.
void CharSlotController::Retire() {
    if (button) button->interactable = false;
    for (engine::Graphic* graphic : gameObject().GetComponentsInChildren<engine::Graphic>(true))
        graphic->raycastTarget = false;
}

void CharSlotController::OnTapButton() {
    // Only the first tap of a deal picks; every card of the deal then stops taking taps.
    if (!popup_ || !popup_->TakePick(*this)) {
        Retire();
        return;
    }
    // The character is handed over before ResetSlot, and the card uses none of its own state after
    // that call.
    popup_->SetSelectedChar(characterSO);
    popup_->SelectedCharacter(characterSO);
    popup_->ResetSlot();
}

}  // namespace game
