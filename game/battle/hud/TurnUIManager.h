#pragma once
// The turn display of a round: both sides' names and live unit counts with their bars, one heart
// bar per round each side can lose, the turn counter with its fill and limit label, and the
// banner of whose turn it is. It fades in when a round's fight starts and out at the round's end.
//
// It also counts the rounds each side has lost (the hearts emptied), which SectionManager reads
// to end the level: a side loses its heart when the bar animation of the death that brought its
// count to 0 completes, at most once per round; the marks are cleared at each round's end and
// the counts last for the battle. The bars' 100 % is the live count at the round's first turn;
// an opposing side with no unit then shows an empty bar and loses nothing by it.
// A scene singleton of the battle scene.

#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/turns/GameTurnManager.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/ui/CanvasVisibilityController.h"

namespace game {

class SectionManager;

class TurnUIManager : public MonoSingleton<TurnUIManager> {
public:
    static constexpr float BAR_SECONDS = 0.3f;
    static constexpr float HEART_SECONDS = 0.2f;
    static constexpr float BANNER_IN_SECONDS = 0.75f;
    static constexpr float BANNER_HOLD_SECONDS = 2.0f;  // from the start of the banner
    static constexpr float BANNER_OUT_SECONDS = 0.5f;
    static constexpr float FILL_SECONDS = 0.3f;
    static constexpr float PULSE_FROM = 0.95f;
    static constexpr float PULSE_TO = 1.05f;
    static constexpr float PULSE_SECONDS = 1.5f;

    engine::Ref<engine::Slider> playerSlider;
    engine::Ref<engine::Slider> opponentSlider;
    engine::Ref<engine::Image> turnFillImage;
    engine::Ref<engine::Text> playerNameText;
    engine::Ref<engine::Text> opponentNameText;
    engine::Ref<engine::Text> playerTroopAmountText;
    engine::Ref<engine::Text> opponentTroopAmountText;
    engine::Ref<engine::Text> turnCountText;
    engine::Ref<engine::Text> turnMaxText;
    engine::Ref<engine::RectTransform> playerRect;
    engine::Ref<engine::RectTransform> opponentRect;
    std::vector<engine::Ref<engine::Image>> playerHealthBars;
    std::vector<engine::Ref<engine::Image>> opponentHealthBars;
    int playerHealthIndex = 0;
    int opponentHealthIndex = 0;
    engine::Ref<CanvasVisibilityController> canvasVisibility;
    int currentMaxPlayerCount = 0;
    int currentMaxOpponentCount = 0;
    engine::TweenHandle loopTween;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The new live count after a death; a negative count shows as 0.
    void SetPlayerStats(int currentTroopAmount);
    void SetOpponentStats(int currentTroopAmount);
    // The counter shows "Turn\n{current}/{total}", at most total/total, and pulses its limit
    // label from the limit on.
    void SetTurnFill(int currentTurn, int totalTurn);
    void ShowPanel();
    void HidePanel();
    void OnTurnChangedEvent(GameTurnManager::TurnType turnType, int turnCount);
    void OnRoundFinishedEvent();
    // The banner of that side (the opponent's for any turn but the player's) pops in and out.
    void TurnTextActivated(GameTurnManager::TurnType turn);

private:
    struct Side {
        engine::Slider* slider;
        engine::Text* amountText;
        std::vector<engine::Ref<engine::Image>>* hearts;
        int* healthIndex;
        bool* heartTakenThisRound;
    };
    Side PlayerSide();
    Side OpponentSide();
    // Shows `count` against `maximum`; `mayTakeHeart` marks the display of a death.
    void ShowCount(const Side& side, int count, int maximum, bool mayTakeHeart);
    void TakeHeart(const Side& side);
    engine::Routine TurnTextRoutine(engine::Ref<engine::RectTransform> banner);

    engine::Ref<GameTurnManager> turnEvents_;
    engine::Ref<SectionManager> roundEvents_;
    bool playerHeartTaken_ = false;
    bool opponentHeartTaken_ = false;
    engine::Coroutine playerBanner_;
    engine::Coroutine opponentBanner_;
};

}  // namespace game
