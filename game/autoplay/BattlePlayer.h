#pragma once
// The scripted player's side of one battle scene. Each look finds the one thing the screen asks
// for and answers it with a gesture: the level's end popup (its button), the side choice (a side
// drawn for the battle), a deal of cards (one card by the battle's picking rule), a pick waiting
// for its place (a drag on one of the open areas, up or down), the player's turn (a squad's
// select button) and the aim (a pull solved for an occupied opposing area, with a drawn error so
// that shots go wide now and then). It reads the scene's objects and their fields and changes
// none of them; every draw comes from the player's own seeded generator. Made when the battle
// scene opens and dropped when it goes.

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "game/autoplay/PlayerMove.h"
#include "game/autoplay/Sight.h"
#include "game/battle/sides/CharType.h"

namespace game {

class CharSlotController;
class EnemyCharacterAreaController;
class PlayerCharacterAreaController;

class BattlePlayer {
public:
    // How the battle's cards are picked.
    enum class PickRule { Any, MostUnits, FewestUnits, KindsOnTheField };

    static constexpr float SPEED_ERROR = 0.045f;  // standard deviation, share of the speed
    static constexpr float ANGLE_ERROR_DEGREES = 2.0f;
    static constexpr float LOWEST_SKILL = 0.6f;  // the error's scale, drawn per battle
    static constexpr float HIGHEST_SKILL = 3.0f;
    // A battle's steady misjudgement of the speed (standard deviation of a share of it, drawn per
    // battle): some battles the player keeps shooting long or short.
    static constexpr float SPEED_BIAS = 0.25f;
    static constexpr float LOWEST_ARC_DEGREES = 35.0f;
    static constexpr float HIGHEST_ARC_DEGREES = 62.0f;
    static constexpr float PLACE_DRAG_PIXELS = 220.0f;
    static constexpr float AIM_SETTLE_SECONDS = 1.0f;
    static constexpr int AIM_MOVES = 18;
    static constexpr int AIM_HOLDS = 24;
    // How far below the top of an area's hit box the bullet should enter it.
    static constexpr float ENTRY_DEPTH = 0.3f;

    explicit BattlePlayer(std::mt19937& random);

    std::optional<PlayerMove> Look(Sight& sight);

private:
    std::optional<PlayerMove> LeaveLevelEnd(Sight& sight);
    std::optional<PlayerMove> ChooseSide(Sight& sight);
    std::optional<PlayerMove> PickCard(Sight& sight);
    std::optional<PlayerMove> PlacePick(Sight& sight);
    std::optional<PlayerMove> SelectSquad(Sight& sight);
    std::optional<PlayerMove> Aim(Sight& sight);

    struct AreaTap {
        PlayerCharacterAreaController* area;
        engine::Vector2 at;
    };
    // One of the player's areas whose `control` is shown and ready for a tap, drawn at random.
    std::optional<AreaTap> DrawArea(Sight& sight,
                                    engine::GameObject* (*control)(const PlayerCharacterAreaController&));
    // An index below `count`, drawn at random.
    size_t Draw(size_t count);
    size_t ChooseCard(const std::vector<CharSlotController*>& cards);
    // Where the volley should come down: over the area's live units, just inside its hit box.
    static std::optional<engine::Vector2> AimPoint(const EnemyCharacterAreaController& area);
    // A press on the battle screen's touch surface from which `pull` keeps the finger on screen.
    static std::optional<engine::Vector2> PullStart(engine::Vector2 pullPixels);
    engine::Vector2 Miss(engine::Vector2 pull, float minSpeed, float maxSpeed, float maxPull);

    static std::vector<PlayerCharacterAreaController*> PlayerAreas();
    // The opposing areas, nearest the middle first.
    static std::vector<EnemyCharacterAreaController*> OpposingAreas();
    static int AreaNumber(const PlayerCharacterAreaController& area);

    std::mt19937& random_;
    CharType side_;
    PickRule pickRule_;
    float skill_;
    float speedBias_;
    bool sideTapped_ = false;
};

}  // namespace game
