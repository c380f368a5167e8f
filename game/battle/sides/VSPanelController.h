#pragma once
// The VS panel between the side choice and round 1: the player's and the opponent's panels
// slide in, the VS mark and the entries pop, the opponent's entry rolls through the opponent
// list and settles on the drawn opponent with a burst; then the panel fades out and round 1's
// card selection and opposing lineup begin. A scene singleton of the battle scene.

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEffect.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/ui/CanvasVisibilityController.h"

namespace game {

class VSPanelController : public MonoSingleton<VSPanelController> {
public:
    static constexpr float SLIDE_SECONDS = 0.3f;
    static constexpr float SHAKE_SECONDS = 0.2f;
    static constexpr float SHAKE_STRENGTH = 10.0f;
    static constexpr int SHAKE_VIBRATO = 10;
    static constexpr float SHAKE_RANDOMNESS = 90.0f;
    static constexpr float POP_SECONDS = 0.3f;
    static constexpr float ENTRY_START_SCALE = 1.4f;
    static constexpr float ROW_SECONDS = 0.2f;
    static constexpr float ROW_POP_SCALE = 1.3f;
    static constexpr float REVEAL_GROW_SECONDS = 0.25f;
    static constexpr float REVEAL_SHRINK_SECONDS = 0.2f;
    static constexpr float BEFORE_PARTICLE_SECONDS = 0.5f;
    static constexpr float AFTER_PARTICLE_SECONDS = 2.0f;
    static constexpr float AFTER_FADE_SECONDS = 2.0f;
    static constexpr float SELECTION_DELAY_SECONDS = 0.25f;

    engine::Ref<engine::RectTransform> playerPanelRect;
    engine::Ref<engine::RectTransform> playerEntryRect;
    engine::Ref<engine::Text> playerNameText;
    engine::Ref<engine::Text> playerPointText;
    engine::Ref<engine::RectTransform> opponentPanelRect;
    engine::Ref<engine::RectTransform> opponentEntryRect;
    engine::Ref<engine::Text> opponentNameText;
    engine::Ref<engine::Text> opponentPointText;
    engine::Ref<engine::Image> opponentIcon;
    engine::Ref<engine::RectTransform> lineRect;
    engine::Ref<engine::RectTransform> vsRect;
    engine::Ref<engine::UIParticleEffect> particle;
    engine::Ref<CanvasVisibilityController> canvasVisibility;
    engine::Ref<engine::RectTransform> panelRect;
    engine::TweenHandle panelSequence;
    engine::TweenHandle opponentSequence;
    engine::Vector2 playerTargetPos{0, 0};
    engine::Vector2 opponentTargetPos{0, 0};

    void Awake() override;

    // Called by the side screen once a side is chosen.
    void ShowBattlePanels();
    void SetPlayerStat();
    // The roll and the reveal; with no opponent rows it goes straight to the selection.
    void SetAndFindOpponent();
    void StartCharacterSellection();

private:
    engine::Routine SelectionRoutine();
    void ShowRow(const std::string& name, int points);
};

}  // namespace game
