/*
 * Turns the state of the battle scene into at most one gesture per look. Look tries its steps in a
 * fixed order and the first move returned wins; a step that finds its object missing or not ready
 * returns none and leaves the next steps their chance. The battle's habits are drawn once in the
 * constructor, while cards, areas, targets and errors are drawn as moves are made. All of these
 * come from one generator shared with the owner, so the number and order of draws decide what a
 * seed replays.
 */
#include "game/autoplay/BattlePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "game/autoplay/AimSolver.h"
#include "game/battle/aiming/DragManager.h"
#include "game/battle/areas/CharacterPlaceHandler.h"
#include "game/battle/areas/FieldSpawnInputHandler.h"
#include "game/battle/areas/PlayerCharacterAreaController.h"
#include "game/battle/bullets/BulletController.h"
#include "game/battle/characters/CharController.h"
#include "game/battle/characters/CharacterHealthController.h"
#include "game/battle/characters/CharacterVisualController.h"
#include "game/battle/data/CharacterSO.h"
#include "game/battle/opponent/EnemyCharacterAreaController.h"
#include "game/battle/popups/ExpDisplayer.h"
#include "game/battle/popups/FailPopup.h"
#include "game/battle/popups/WinPopup.h"
#include "game/battle/selection/CharSlotController.h"
#include "game/battle/selection/CharacterSellectionPopup.h"
#include "game/battle/sides/ChoosingSideUIManager.h"
#include "game/battle/turns/GameTurnManager.h"
#include "game/battle/turns/PlayerSpawnAreasHandler.h"
#include "game/framework/input/TouchSurface.h"

namespace game {

namespace {

using TurnType = GameTurnManager::TurnType;

// An empty reference and a unit without a health controller both count as dead.
bool Alive(const engine::Ref<CharController>& unit) {
    return unit && unit->healthController && !unit->healthController->isDead;
}

int LiveUnits(const BaseCharacterArea& area) {
    return int(std::count_if(area.ownedChars.begin(), area.ownedChars.end(), Alive));
}

std::string KindName(const CharacterSO* kind) {
    return kind ? kind->charName : "no kind";
}

// The unit count a card shows ("+3" above its name).
int CountShown(const CharSlotController& card) {
    if (!card.desText) return 0;
    const std::string& text = card.desText->text;
    // Digits are read from just after the plus up to the first other character, so "+12 men" gives
    // 12; a text without a plus gives 0.
    const size_t plus = text.find('+');
    if (plus == std::string::npos) return 0;
    int count = 0;
    // The cast keeps isdigit defined for bytes above 127, which a signed char would pass as
    // negative numbers.
    for (size_t i = plus + 1; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        count = count * 10 + (text[i] - '0');
    return count;
}

// The reward a level's end popup shows.
std::string GoldShown(const engine::Component& popup) {
    const ExpDisplayer* reward = popup.gameObject().GetComponentInChildren<ExpDisplayer>();
    return reward && reward->amount ? reward->amount->text : "?";
}

bool PlayersTurn() {
    const GameTurnManager* turns = GameTurnManager::instance.Get();
    return turns && turns->currentTurn == TurnType::Player;
}

}  // namespace

BattlePlayer::BattlePlayer(std::mt19937& random) : random_(random) {
    // Moving, adding or removing one of these four draws shifts the later ones too, and with them
    // the battle a seed produces.
    side_ = std::bernoulli_distribution(0.5)(random_) ? CharType::Cops : CharType::Pros;
    // The bounds 0 and 3 match the first and last PickRule values; a rule added to the enum is not
    // drawn until the upper bound grows with it.
    pickRule_ = static_cast<PickRule>(std::uniform_int_distribution<int>(0, 3)(random_));
    skill_ = std::uniform_real_distribution<float>(LOWEST_SKILL, HIGHEST_SKILL)(random_);
    // A bias of -0.2 makes this battle's solved shots aim at about 80 percent of the right speed,
    // before the error of the single shot.
    speedBias_ = std::normal_distribution<float>(0.0f, SPEED_BIAS)(random_);
}

std::optional<PlayerMove> BattlePlayer::Look(Sight& sight) {
    if (auto move = LeaveLevelEnd(sight)) return move;
    if (auto move = ChooseSide(sight)) return move;
    if (auto move = PickCard(sight)) return move;
    if (auto move = PlacePick(sight)) return move;
    // Aim and SelectSquad exclude each other through the drag manager's isActive: aiming needs it
    // set, selecting needs it clear.
    if (auto move = Aim(sight)) return move;
    if (auto move = SelectSquad(sight)) return move;
    return std::nullopt;
}

std::optional<PlayerMove> BattlePlayer::LeaveLevelEnd(Sight& sight) {
    const WinPopup* win = WinPopup::instance.Get();
    if (win && win->isShown && win->returnButton) {
        const std::optional<engine::Vector2> at = sight.TapPoint(win->returnButton->gameObject());
        if (!at) return std::nullopt;
        const std::string points = win->pointText ? win->pointText->text : "?";
        return PlayerMove{
            FingerScript::Tap(*at),
            "level won: " + points + " points and " + GoldShown(*win) + " gold shown, tapped Continue", 2.0f};
    }
    const FailPopup* fail = FailPopup::instance.Get();
    if (fail && fail->isShown && fail->ReturnButton) {
        const std::optional<engine::Vector2> at = sight.TapPoint(fail->ReturnButton->gameObject());
        if (!at) return std::nullopt;
        return PlayerMove{FingerScript::Tap(*at),
                          "level lost: " + GoldShown(*fail) + " gold shown, tapped Return", 2.0f};
    }
    return std::nullopt;
}

std::optional<PlayerMove> BattlePlayer::ChooseSide(Sight& sight) {
    const ChoosingSideUIManager* sides = ChoosingSideUIManager::instance.Get();
    if (sideTapped_ || !sides) return std::nullopt;
    const engine::Ref<engine::Button>& button =
        side_ == CharType::Cops ? sides->copSideButton : sides->proSideButton;
    if (!button) return std::nullopt;
    const std::optional<engine::Vector2> at = sight.TapPoint(button->gameObject());
    if (!at) return std::nullopt;
    // Set once a tap point was found, so a button that is not ready yet is tried again on the next
    // look, while a tapped one is left alone for the rest of the battle.
    sideTapped_ = true;
    return PlayerMove{FingerScript::Tap(*at), side_ == CharType::Cops ? "chose the Cops" : "chose the Pros",
                      1.0f};
}

std::optional<PlayerMove> BattlePlayer::PickCard(Sight& sight) {
    const CharacterSellectionPopup* selection = CharacterSellectionPopup::instance.Get();
    if (!selection || !selection->isActive || selection->slots.empty()) return std::nullopt;
    std::vector<CharSlotController*> cards;
    std::vector<engine::Vector2> points;
    bool allReady = true;
    for (const engine::Ref<CharSlotController>& slot : selection->slots) {
        if (!slot) return std::nullopt;
        cards.push_back(slot.Get());
        const std::optional<engine::Vector2> at = sight.TapPoint(slot->gameObject());
        allReady = allReady && at.has_value();
        // The zero point just keeps points in step with cards; allReady is false by then, so it is
        // not tapped.
        points.push_back(at.value_or(engine::Vector2{0, 0}));
    }
    // Waiting for the whole deal lets the rule compare all cards, and no random number is spent on
    // a look that cannot act.
    if (!allReady) return std::nullopt;

    const size_t chosen = ChooseCard(cards);
    const CharSlotController& card = *cards[chosen];
    std::string line = "picked card " + std::to_string(chosen + 1) + " (" + KindName(card.characterSO) +
                       " x" + std::to_string(CountShown(card)) + ")";
    for (const PlayerCharacterAreaController* area : PlayerAreas()) {
        if (area->characterSO == card.characterSO && area->isAreaHasCharacter) {
            line += ", it joins area " + std::to_string(AreaNumber(*area));
            break;
        }
    }
    return PlayerMove{FingerScript::Tap(points[chosen]), line, 0.6f};
}

size_t BattlePlayer::ChooseCard(const std::vector<CharSlotController*>& cards) {
    std::vector<size_t> candidates;
    if (pickRule_ == PickRule::MostUnits || pickRule_ == PickRule::FewestUnits) {
        const bool most = pickRule_ == PickRule::MostUnits;
        // front() needs at least one card, which PickCard ensures by returning early on an empty
        // deal.
        int best = CountShown(*cards.front());
        for (const CharSlotController* card : cards)
            best = most ? std::max(best, CountShown(*card)) : std::min(best, CountShown(*card));
        for (size_t i = 0; i < cards.size(); ++i) {
            // Ties stay in: counts of 3, 5 and 5 under MostUnits leave the second and third card
            // to the draw.
            if (CountShown(*cards[i]) == best) candidates.push_back(i);
        }
    } else if (pickRule_ == PickRule::KindsOnTheField) {
        for (size_t i = 0; i < cards.size(); ++i) {
            for (const PlayerCharacterAreaController* area : PlayerAreas()) {
                // A card enters once per area of its kind, so a kind held by two areas weighs
                // twice as much as a kind held by one.
                if (area->characterSO && area->characterSO == cards[i]->characterSO) candidates.push_back(i);
            }
        }
    }
    // PickRule::Any arrives here with no candidates, as does KindsOnTheField when no card matches;
    // both then draw from the whole deal.
    if (candidates.empty()) {
        for (size_t i = 0; i < cards.size(); ++i) candidates.push_back(i);
    }
    return candidates[Draw(candidates.size())];
}

std::optional<BattlePlayer::AreaTap> BattlePlayer::DrawArea(
    Sight& sight, engine::GameObject* (*control)(const PlayerCharacterAreaController&)) {
    std::vector<AreaTap> ready;
    for (PlayerCharacterAreaController* area : PlayerAreas()) {
        engine::GameObject* object = control(*area);
        if (!object || !object->activeInHierarchy()) continue;
        if (auto at = sight.TapPoint(*object)) ready.push_back({area, *at});
    }
    // Draw must not be called with a count of zero, so the empty case ends here.
    if (ready.empty()) return std::nullopt;
    return ready[Draw(ready.size())];
}

size_t BattlePlayer::Draw(size_t count) {
    // The distribution includes both ends, hence count - 1. A count of zero would wrap to the
    // largest size_t and give an index far outside the list.
    return std::uniform_int_distribution<size_t>(0, count - 1)(random_);
}

std::optional<PlayerMove> BattlePlayer::PlacePick(Sight& sight) {
    const CharacterPlaceHandler* placement = CharacterPlaceHandler::instance.Get();
    if (!placement || !placement->currentSelectedCharacter) return std::nullopt;
    // The lambda captures nothing, which is what lets it convert to the plain function pointer
    // DrawArea takes.
    const std::optional<AreaTap> tap = DrawArea(sight, [](const PlayerCharacterAreaController& area) {
        return area.fieldSpawnInput ? &area.fieldSpawnInput->gameObject() : nullptr;
    });
    if (!tap) return std::nullopt;
    const auto& [area, at] = *tap;
    // Drawn after an area was found, so looks spent waiting for one do not advance the generator.
    const bool upward = std::bernoulli_distribution(0.5)(random_);
    const engine::Vector2 to = at + engine::Vector2{0, upward ? PLACE_DRAG_PIXELS : -PLACE_DRAG_PIXELS};
    const std::string line = "placed " + KindName(placement->currentSelectedCharacter) + " x" +
                             std::to_string(placement->spawnCount) + " in area " +
                             std::to_string(AreaNumber(*area)) +
                             (upward ? ", dragging up" : ", dragging down");
    return PlayerMove{FingerScript::Drag(at, to, 8), line, 0.6f};
}

std::optional<PlayerMove> BattlePlayer::SelectSquad(Sight& sight) {
    const DragManager* aim = DragManager::instance.Get();
    if (!PlayersTurn() || !aim || aim->isActive) return std::nullopt;
    const std::optional<AreaTap> tap = DrawArea(sight, [](const PlayerCharacterAreaController& area) {
        return area.button ? &area.button->gameObject() : nullptr;
    });
    if (!tap) return std::nullopt;
    const auto& [area, at] = *tap;
    const std::string line = "selected area " + std::to_string(AreaNumber(*area)) + " (" +
                             KindName(area->characterSO) + ", " + std::to_string(LiveUnits(*area)) +
                             " units)";
    return PlayerMove{FingerScript::Tap(at), line, AIM_SETTLE_SECONDS};
}

std::optional<PlayerMove> BattlePlayer::Aim(Sight&) {
    const DragManager* aim = DragManager::instance.Get();
    if (!PlayersTurn() || !aim || !aim->isActive || aim->isDragging) return std::nullopt;
    const CharController* shooter = nullptr;
    // The first live unit with a bullet spawn point stands for the squad: the pull is solved from
    // its muzzle, and the other units do not enter the solution.
    for (const engine::Ref<CharController>& unit : aim->playerCharacterControllers) {
        if (Alive(unit) && unit->characterVisual && unit->characterVisual->bulletSpawnPos) {
            shooter = unit.Get();
            break;
        }
    }
    std::vector<std::pair<EnemyCharacterAreaController*, engine::Vector2>> targets;
    std::vector<EnemyCharacterAreaController*> opposing = OpposingAreas();
    for (EnemyCharacterAreaController* area : opposing) {
        if (!area->isAreaHasCharacter || LiveUnits(*area) == 0) continue;
        if (auto point = AimPoint(*area)) targets.emplace_back(area, *point);
    }
    // This comes before the draws below, so a look without a shooter or a target leaves the
    // generator as it was.
    if (!shooter || targets.empty()) return std::nullopt;

    const auto& [target, point] = targets[Draw(targets.size())];
    // Counted in the full sorted list rather than in targets, so an area keeps its number in the
    // log when those nearer the middle are empty.
    const int number = int(std::find(opposing.begin(), opposing.end(), target) - opposing.begin()) + 1;
    // Read anew for each aim from the drag manager, physics and bullet constants, so the solver
    // follows the values the scene has at that moment.
    AimRules rules{.minSpeed = aim->minLaunchSpeed,
                   .maxSpeed = aim->maxLaunchSpeed,
                   .maxPull = aim->maxPullDistance,
                   .xMin = aim->xMinOffet,
                   .xMax = aim->xMaxOffet,
                   .yMin = aim->yMinOffet,
                   .yMax = aim->yMaxOffet,
                   .gravity = engine::Physics::gravity.y,
                   .step = engine::Time::fixedDeltaTime(),
                   .groundHeight = BulletController::GROUND_HEIGHT,
                   .lifetime = BulletController::UNGUIDED_LIFETIME};
    const AimSolver solver(rules);
    const engine::Vector3 muzzle = shooter->characterVisual->bulletSpawnPos->position();
    const float arc = std::uniform_real_distribution<float>(LOWEST_ARC_DEGREES, HIGHEST_ARC_DEGREES)(random_);
    const std::optional<engine::Vector2> solved = solver.PullThrough({muzzle.x, muzzle.y}, point, arc);
    // An unreachable target gets a full pull at 45 degrees with no error added, so Miss makes no
    // draws in that case.
    const engine::Vector2 pull =
        solved ? Miss(*solved, rules.minSpeed, rules.maxSpeed, rules.maxPull) : solver.PullAlong(45.0f, 1.0f);

    const float width = float(engine::World::Current().platform().ScreenSize().x);
    // Both axes are scaled by the width, since pulls are in screen widths; scaling y by the height
    // would change the angle. On a screen 1080 wide, a pull of (0.25, 0.25) is (270, 270) pixels.
    const engine::Vector2 pullPixels = pull * width;
    const std::optional<engine::Vector2> from = PullStart(pullPixels);
    // The target and arc drawn above are spent by now; the next look draws new ones, which may
    // give a pull that fits the screen.
    if (!from) return std::nullopt;
    const std::string line = "aimed at area " + std::to_string(number) + " (" +
                             std::to_string(LiveUnits(*target)) + " units)" +
                             (solved ? "" : " out of reach, at full pull") + ", released";
    // A pull is press minus finger, so the finger travels against it: pressed at (800, 900) with a
    // pull of (270, 270), it ends at (530, 630).
    return PlayerMove{FingerScript::Drag(*from, *from - pullPixels, AIM_MOVES, AIM_HOLDS), line, 1.0f};
}

engine::Vector2 BattlePlayer::Miss(engine::Vector2 pull, float minSpeed, float maxSpeed, float maxPull) {
    // A larger skill_ means wider shots: the angle's standard deviation is 1.2 degrees at 0.6 and
    // 6 degrees at 3.0.
    std::normal_distribution<float> angleError(0.0f, ANGLE_ERROR_DEGREES * skill_);
    std::normal_distribution<float> speedError(0.0f, SPEED_ERROR * skill_);
    const float turn = angleError(random_) * engine::Mathf::DEG2RAD;
    const engine::Vector2 unit = engine::Normalized(pull);
    // Rotates the unit direction by turn, counter-clockwise for a positive error, and leaves its
    // length at one.
    const engine::Vector2 turned{unit.x * std::cos(turn) - unit.y * std::sin(turn),
                                 unit.x * std::sin(turn) + unit.y * std::cos(turn)};
    const float share = maxPull > 0.0f ? std::min(engine::Magnitude(pull) / maxPull, 1.0f) : 1.0f;
    // Uses the same linear law as AimSolver::SpeedOf and has to stay in step with it. With speeds
    // 5 to 20, share 0.5, bias -0.2 and error 0.02, the speed is 12.5 * 0.82 = 10.25.
    const float speed =
        (minSpeed + (maxSpeed - minSpeed) * share) * (1.0f + speedBias_ + speedError(random_));
    const float range = maxSpeed - minSpeed;
    // Turns the speed back into a share, here 5.25 / 15 = 0.35. The clamp keeps the pull long
    // enough to have a direction and no longer than full, so a target that needs nearly full pull
    // can hardly be overshot by speed.
    const float newShare =
        std::clamp(range > 0.0f ? (speed - minSpeed) / range : 1.0f, AimSolver::MIN_PULL_SHARE, 1.0f);
    return turned * (newShare * maxPull);
}

std::optional<engine::Vector2> BattlePlayer::AimPoint(const EnemyCharacterAreaController& area) {
    const engine::BoxCollider* box = area.gameObject().GetComponentInChildren<engine::BoxCollider>();
    if (!box) return std::nullopt;
    float sumX = 0.0f;
    int units = 0;
    for (const engine::Ref<CharController>& unit : area.ownedChars) {
        if (!Alive(unit)) continue;
        // The mean x of the live units: with units at 8, 9 and 13 the volley is aimed at 10, even
        // if nobody stands there.
        sumX += unit->transform().position().x;
        ++units;
    }
    if (units == 0) return std::nullopt;
    const engine::Vector3 centre = box->transform().TransformPoint(box->center);
    // The box size is in local units, so half of it is scaled to world height before it is added
    // to the centre. A centre at 1.0, size 2 and scale 1.5 put the top at 2.5 and the aim point at
    // 2.2.
    const float top = centre.y + 0.5f * box->size.y * box->transform().lossyScale().y;
    return engine::Vector2{sumX / float(units), top - ENTRY_DEPTH};
}

std::optional<engine::Vector2> BattlePlayer::PullStart(engine::Vector2 pullPixels) {
    // Up and right of the middle, so that the pull toward the lower left stays on the screen.
    static constexpr engine::Vector2 CANDIDATES[] = {{0.78f, 0.6f},  {0.7f, 0.66f}, {0.85f, 0.52f},
                                                     {0.62f, 0.56f}, {0.8f, 0.72f}, {0.7f, 0.45f}};
    const engine::Vector2Int size = engine::World::Current().platform().ScreenSize();
    for (const engine::Vector2 share : CANDIDATES) {
        const engine::Vector2 at{share.x * float(size.x), share.y * float(size.y)};
        const engine::GameObject* top = Sight::TopmostAt(at);
        // The topmost object must be the touch surface itself, or something lying over it would
        // take the press. On a 1920 by 1080 screen, a full pull of half a width at 45 degrees is
        // (679, 679) pixels: the first candidate, (1498, 648), would end at a y of -31, so the
        // second, (1344, 713), is tried and ends at (665, 34).
        if (!top || !top->GetComponent<TouchSurface>() || !Sight::InsideScreen(at - pullPixels)) continue;
        return at;
    }
    return std::nullopt;
}

std::vector<PlayerCharacterAreaController*> BattlePlayer::PlayerAreas() {
    std::vector<PlayerCharacterAreaController*> areas;
    // Without a spawn areas handler the list is empty, which the callers treat as no area to tap.
    if (!PlayerSpawnAreasHandler::instance) return areas;
    for (const engine::Ref<PlayerCharacterAreaController>& area :
         PlayerSpawnAreasHandler::instance->characterAreaControllers) {
        if (area) areas.push_back(area.Get());
    }
    return areas;
}

std::vector<EnemyCharacterAreaController*> BattlePlayer::OpposingAreas() {
    std::vector<EnemyCharacterAreaController*> areas =
        engine::FindObjectsOfType<EnemyCharacterAreaController>();
    // Aim draws its target by index, so the areas are put in order of their distance from x = 0 on
    // either side.
    std::sort(areas.begin(), areas.end(), [](const auto* a, const auto* b) {
        return std::fabs(a->transform().position().x) < std::fabs(b->transform().position().x);
    });
    return areas;
}

int BattlePlayer::AreaNumber(const PlayerCharacterAreaController& area) {
    const std::vector<PlayerCharacterAreaController*> areas = PlayerAreas();
    // Counts from 1 for the log. Empty references are already left out of the list, so they take
    // no number.
    return int(std::find(areas.begin(), areas.end(), &area) - areas.begin()) + 1;
}

}  // namespace game
