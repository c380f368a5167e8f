#pragma once
// The side screen that opens a battle: the Cops and Pros panels slide in from below and above,
// the screen shakes and both panels shine. A tap on a panel stores the player's side and the
// opposing side's icon for the run, fades the screen out and hands over to the VS panel.
// A scene singleton of the battle scene.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIShine.h"
#include "game/battle/sides/CharType.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/ui/CanvasVisibilityController.h"

namespace game {

class ChoosingSideUIManager : public MonoSingleton<ChoosingSideUIManager> {
public:
    static constexpr float SLIDE_SECONDS = 0.2f;
    static constexpr float PROMPT_START_SCALE = 1.5f;
    static constexpr float SHAKE_SECONDS = 0.2f;
    static constexpr float SHAKE_STRENGTH = 10.0f;
    static constexpr int SHAKE_VIBRATO = 10;
    static constexpr float SHAKE_RANDOMNESS = 90.0f;

    engine::Event<CharType> CharSellectedEvent;
    engine::Ref<engine::Button> copSideButton;
    engine::Ref<engine::Button> proSideButton;
    engine::Ref<engine::RectTransform> copPanelRect;
    engine::Ref<engine::RectTransform> proPanelRect;
    engine::Ref<engine::Text> descText;
    engine::Ref<CanvasVisibilityController> canvasVisibility;
    engine::Ref<engine::UIShine> proShiny;
    engine::Ref<engine::UIShine> copShiny;
    std::string copSprite;  // the icon of each side (sprite names)
    std::string proSprite;
    engine::Ref<engine::RectTransform> panelRect;
    engine::TweenHandle panelSequence;
    engine::Vector2 copTargetPos{0, 0};
    engine::Vector2 proTargetPos{0, 0};

    void Awake() override;
    void Start() override;

    void ShowSidePanels();
    void OnTapCop();
    void OnTapPro();
    void PlayShiny();
    // Fades the side screen out and brings in the VS panel.
    void Hide();

private:
    void ChooseSide(CharType side, const std::string& opposingIcon);
};

}  // namespace game
