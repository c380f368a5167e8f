#pragma once
// The round decision of the battle scene, on the round-result panel. When a side is wiped out
// it ends the level with the fail or the win popup once a side has lost its second round;
// otherwise it shows the result (both plates, the divider, stones at the loser's heart), raises
// RoundFinishedEvent so that every part of the battle resets its round state, raises
// RoundStartEvent as the panel starts to close so that the areas bring back their lineups, and
// opens the next round's selection and opposing lineup.
//
// The level is settled once: the first decision that ends it latches, stops the turn cycle and
// shows its popup; any later report is ignored. A scene singleton: it lives as long as the
// battle scene.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/ui/CanvasVisibilityController.h"

namespace game {

class SectionAnimation;

class SectionManager : public MonoSingleton<SectionManager> {
public:
    static constexpr int ROUNDS_TO_LOSE = 2;
    static constexpr float PLATE_SECONDS = 0.2f;
    static constexpr float SHAKE_SECONDS = 0.2f;
    static constexpr float SHAKE_STRENGTH = 10.0f;
    static constexpr int SHAKE_VIBRATO = 10;
    static constexpr float SHAKE_RANDOMNESS = 90.0f;
    static constexpr float LINE_SECONDS = 0.3f;
    static constexpr float RESULT_SECONDS = 1.5f;
    static constexpr float CLOSE_DELAY = 3.0f;
    static constexpr const char* LATE_REPORT_LINE = "SectionManager: the level is already settled; ";

    engine::Event<> RoundFinishedEvent;
    engine::Event<> RoundStartEvent;
    engine::Ref<engine::RectTransform> playerPanelRect;
    engine::Ref<engine::Text> playerNameText;
    engine::Ref<engine::Text> playerPointText;
    engine::Ref<engine::RectTransform> opponentPanelRect;
    engine::Ref<engine::Text> opponentNameText;
    engine::Ref<engine::Text> opponentPointText;
    engine::Ref<engine::Image> opponentIcon;
    engine::Ref<engine::RectTransform> lineRect;
    engine::Ref<CanvasVisibilityController> canvasVisibility;  // the panel's fader, from its own object
    engine::Ref<engine::RectTransform> panelRect;              // its own rectangle; shaken
    engine::Ref<SectionAnimation> sectionAnimation;
    engine::TweenHandle panelSequence;
    engine::Vector2 playerTargetPos{0, 0};
    engine::Vector2 opponentTargetPos{0, 0};
    bool isLevelOver = false;

    void Awake() override;

    // Settles a round: FightManager calls it 0.5 s after a side's live count reached 0 (true when
    // the player's count did).
    void ShowPanel(bool isPlayerLoosing);
    // Closes the result panel and starts the next round; the panel's own sequence calls it.
    void HidePanel();
    void SetPlayerStat();
    void SetOpponentStat();

private:
    void EndLevel(bool won);
    void StartNextRound();
};

}  // namespace game
