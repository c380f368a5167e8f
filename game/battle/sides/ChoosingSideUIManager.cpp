/*
 * Runs the side choice as one chain: Awake parks the panels, Start plays the entrance, and a tap
 * stores the choice and passes control to VSPanelController. The positions saved in Awake are the
 * end points of the slide, so ShowSidePanels needs Awake to have run. Both buttons meet in
 * ChooseSide and differ only in the side and the icon they pass.
 */
#include "game/battle/sides/ChoosingSideUIManager.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "game/battle/sides/ChoosingSideManager.h"
#include "game/battle/sides/VSPanelController.h"

namespace game {

namespace {

float ScreenWidth() {
    return float(engine::World::Current().platform().ScreenSize().x);
}

}  // namespace

void ChoosingSideUIManager::Awake() {
    MonoSingleton::Awake();
    // The cast yields null when this object's transform is not a RectTransform, and the entrance
    // then leaves out the shake.
    panelRect = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&transform()));
    if (copSideButton) copSideButton->onClick.AddListener(this, &ChoosingSideUIManager::OnTapCop);
    if (proSideButton) proSideButton->onClick.AddListener(this, &ChoosingSideUIManager::OnTapPro);
    // Both panels start one screen width off their homes: the cops' below, the pros' above.
    const float width = ScreenWidth();
    if (copPanelRect) {
        // The home has to be read before the panel is moved, or the slide would end in the wrong
        // place.
        copTargetPos = copPanelRect->anchoredPosition();
        copPanelRect->SetAnchoredPosition(copTargetPos - engine::Vector2(0, width));
    }
    if (proPanelRect) {
        proTargetPos = proPanelRect->anchoredPosition();
        proPanelRect->SetAnchoredPosition(proTargetPos + engine::Vector2(0, width));
    }
}

void ChoosingSideUIManager::Start() {
    ShowSidePanels();
}

void ChoosingSideUIManager::ShowSidePanels() {
    if (canvasVisibility) canvasVisibility->Show();
    panelSequence.Kill();
    engine::Sequence& sequence = engine::Tweens::Sequence();
    sequence.SetTarget(this);
    bool first = true;
    // Whichever piece exists first is appended and the rest join it, so a missing one leaves no
    // gap: the slides share 0 to 0.2 s, the shake takes 0.2 to 0.4 s and the shine starts at 0.4
    // s.
    auto slide = [&](engine::Tween& tween) {
        if (first) {
            sequence.Append(tween);
        } else {
            sequence.Join(tween);
        }
        first = false;
    };
    if (copPanelRect) {
        slide(
            engine::TweenAnchorPos(*copPanelRect, copTargetPos, SLIDE_SECONDS).SetEase(engine::Ease::Linear));
    }
    if (proPanelRect) {
        slide(
            engine::TweenAnchorPos(*proPanelRect, proTargetPos, SLIDE_SECONDS).SetEase(engine::Ease::Linear));
    }
    if (descText) {
        slide(engine::TweenScale(descText->transform(), 1.0f, SLIDE_SECONDS)
                  .From(engine::Vector3(PROMPT_START_SCALE))
                  .SetEase(engine::Ease::InCubic));
    }
    if (panelRect) {
        sequence.Append(engine::TweenShakeAnchorPos(*panelRect, SHAKE_SECONDS, SHAKE_STRENGTH, SHAKE_VIBRATO,
                                                    SHAKE_RANDOMNESS, false, true));
    }
    sequence.AppendCallback([this] { PlayShiny(); });
    panelSequence = sequence;
}

void ChoosingSideUIManager::OnTapCop() {
    ChooseSide(CharType::Cops, proSprite);
}

void ChoosingSideUIManager::OnTapPro() {
    ChooseSide(CharType::Pros, copSprite);
}

void ChoosingSideUIManager::ChooseSide(CharType side, const std::string& opposingIcon) {
    // Listeners are called before SetSide, so they should take the side from the event's argument.
    // SetSide in turn precedes Hide, because the VS panel reads the stored icon later.
    CharSellectedEvent.Raise(side);
    ChoosingSideManager::SetSide(side, opposingIcon);
    Hide();
}

void ChoosingSideUIManager::PlayShiny() {
    if (proShiny) proShiny->Play();
    if (copShiny) copShiny->Play();
}

void ChoosingSideUIManager::Hide() {
    if (canvasVisibility) canvasVisibility->Hide();
    if (VSPanelController::instance) VSPanelController::instance->ShowBattlePanels();
}

}  // namespace game
