/*
 * Runs one aim from the selection of a squad to its shot. SetCharacterList arms it and picks the
 * launch speeds and time step; touch start and continue turn the pull into a speed and direction
 * and lay out the preview dots; touch end fires with those stored values. A shot, the end of the
 * shot time and a change to another turn all clear isActive, so each further aim needs a new
 * selection. The squad is filtered for living units at each use, since units can die in between.
 */
#include "game/battle/aiming/DragManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "game/battle/aiming/ShootManager.h"
#include "game/battle/characters/CharController.h"
#include "game/battle/characters/CharacterVisualController.h"
#include "game/battle/data/CharacterSO.h"
#include "game/battle/hud/GameplayUIInfoPanelController.h"
#include "game/battle/hud/ShootTimerPanelController.h"
#include "game/battle/round/SectionManager.h"
#include "game/battle/spawning/PlayerCharacterSpawner.h"
#include "game/framework/camera/CameraManager.h"

namespace game {

namespace {

// A unit without a visual or a bullet spawn point fires from its own position.
engine::Vector3 MuzzleOf(const CharController& unit) {
    const CharacterVisualController* visual = unit.characterVisual.Get();
    return visual && visual->bulletSpawnPos ? visual->bulletSpawnPos->position()
                                            : unit.transform().position();
}

// The pose is passed as a member function, so one loop serves both the drag and the idle pose.
// Units without a visual are skipped.
void SetPose(const std::vector<CharController*>& squad, void (CharacterVisualController::*pose)()) {
    for (CharController* unit : squad) {
        if (unit->characterVisual) (unit->characterVisual.Get()->*pose)();
    }
}

void LiftTints() {
    if (PlayerCharacterSpawner::instance) PlayerCharacterSpawner::instance->SetAllCharacterMaterialToNormal();
}

}  // namespace

void DragManager::Start() {
    shotTimer_ = ShootTimerPanelController::instance;
    if (shotTimer_) shotTimer_->ShootTimerFinishedEvent.AddListener(this, &DragManager::OnShootTimerFinished);
    // Both sets of dots are made once and only moved, shown and hidden afterwards, so a drag
    // creates no objects.
    indicators = MakeDots(indicatorTemplate);
    previousIndicators = MakeDots(previousIndicatorTemplate);
    input_ = InputManager::instance;
    if (input_) {
        input_->TouchStartEvent.AddListener(this, &DragManager::OnTouchStart);
        input_->TouchContinueEvent.AddListener(this, &DragManager::OnTouchContinue);
        input_->TouchEndEvent.AddListener(this, &DragManager::OnTouchEnd);
    }
    turnEvents_ = GameTurnManager::instance;
    if (turnEvents_) turnEvents_->TurnChangedEvent.AddListener(this, &DragManager::OnTurnChanged);
    roundEvents_ = SectionManager::instance;
    if (roundEvents_) roundEvents_->RoundFinishedEvent.AddListener(this, &DragManager::OnRoundFinished);
}

void DragManager::OnDestroy() {
    if (input_) {
        input_->TouchStartEvent.RemoveListener(this, &DragManager::OnTouchStart);
        input_->TouchContinueEvent.RemoveListener(this, &DragManager::OnTouchContinue);
        input_->TouchEndEvent.RemoveListener(this, &DragManager::OnTouchEnd);
    }
    if (shotTimer_)
        shotTimer_->ShootTimerFinishedEvent.RemoveListener(this, &DragManager::OnShootTimerFinished);
    if (turnEvents_) turnEvents_->TurnChangedEvent.RemoveListener(this, &DragManager::OnTurnChanged);
    if (roundEvents_) roundEvents_->RoundFinishedEvent.RemoveListener(this, &DragManager::OnRoundFinished);
}

std::vector<engine::Ref<engine::GameObject>> DragManager::MakeDots(const engine::Prefab& dot) {
    std::vector<engine::Ref<engine::GameObject>> dots;
    if (!dot) return dots;
    for (int i = 0; i < indicatorsCount; ++i) {
        engine::GameObject& object = engine::Instantiate(dot);
        object.SetActive(false);
        // Dot 0 keeps its full size and later ones taper along the path. DOT_SHRINK_PER_INDEX
        // times the last index has to stay below 1, or the scale reaches zero or turns negative.
        object.transform().SetLocalScale(engine::Vector3(1.0f - DOT_SHRINK_PER_INDEX * float(i)));
        dots.emplace_back(&object);
    }
    return dots;
}

void DragManager::SetCharacterList(std::vector<engine::Ref<CharController>> charControllers,
                                   engine::Ref<engine::Transform> target) {
    playerCharacterControllers.clear();
    playerCharacterControllers = std::move(charControllers);
    // Set before the squad is checked, so aiming is on even when the warning below is given. The
    // speeds and time step then stay as they were.
    isActive = true;
    if (CameraManager::instance) CameraManager::instance->SetDragCam(target, false);

    const std::vector<CharController*> squad = LiveSquad();
    if (squad.empty() || !squad.front()->characterSO) {
        engine::Log::Warning("DragManager: the selected squad has no unit to aim with");
        return;
    }
    // The first living unit decides for the whole squad, just as its bullet does in Fire.
    const bool flat = squad.front()->characterSO->isLineerShooting;
    minLaunchSpeed = flat ? FLAT_MIN_LAUNCH_SPEED : ARC_MIN_LAUNCH_SPEED;
    maxLaunchSpeed = flat ? FLAT_MAX_LAUNCH_SPEED : ARC_MAX_LAUNCH_SPEED;
    timeStep = flat ? FLAT_TIME_STEP : ARC_TIME_STEP;
}

// Keeps the order of selection, so front() is the first unit still alive. The plain pointers are
// for use within one call and are not stored.
std::vector<CharController*> DragManager::LiveSquad() const {
    std::vector<CharController*> squad;
    for (const auto& unit : playerCharacterControllers) {
        if (unit && unit->IsAlive()) squad.push_back(unit.Get());
    }
    return squad;
}

bool DragManager::IsAimingAllowed() const {
    return isActive && GameTurnManager::instance &&
           GameTurnManager::instance->currentTurn == GameTurnManager::TurnType::Player;
}

void DragManager::OnTouchStart(InputManager::TouchData data) {
    if (!IsAimingAllowed()) return;
    isDragging = true;
    // With both ends equal the first preview has no pull, so a press released without moving fires
    // at the minimum speed as long as maxPullDistance is above 0.
    dragStart = dragEnd = engine::Vector2(data.initialPos.x, data.initialPos.y);
    ShowIndicators();
    touchStartY = data.currentPos.y;
}

void DragManager::OnTouchContinue(InputManager::TouchData data) {
    // isDragging demands a press that began during this aim: a finger already down when the squad
    // was selected does not start pulling halfway.
    if (!IsAimingAllowed() || !isDragging) return;
    dragEnd = engine::Vector2(data.currentPos.x, data.currentPos.y);
    ShowIndicators();
    SetPose(LiveSquad(), &CharacterVisualController::SetDragAnim);
}

void DragManager::OnTouchEnd(InputManager::TouchData) {
    if (!IsAimingAllowed() || !isDragging) return;
    const std::vector<CharController*> squad = LiveSquad();
    if (!squad.empty()) {
        Fire(squad);
        return;
    }
    // Nobody is left to fire: the shot time is over now, and its end passes the turn.
    if (shotTimer_) {
        shotTimer_->TimerFinished();
    } else {
        // Without a timer no event would end the aim, so it is ended here.
        EndAim();
    }
}

void DragManager::ShowIndicators() {
    const engine::Vector2 pullVector = dragStart - dragEnd;
    const float pull = std::min(engine::Magnitude(pullVector), maxPullDistance);
    // The share of the full pull sets the speed: with a maximum pull of 0.4, a pull of 0.1 gives
    // 0.25, which between speeds 10 and 20 makes 12.5. Longer pulls stay at the maximum. A maximum
    // of zero means full speed and avoids the division.
    const float share = maxPullDistance > 0.0f ? engine::Mathf::Clamp01(pull / maxPullDistance) : 1.0f;
    currentLaunchSpeed = minLaunchSpeed + (maxLaunchSpeed - minLaunchSpeed) * share;
    // Away from the drag, as with a slingshot.
    const engine::Vector2 d = engine::Normalized(pullVector);
    // Each axis is limited on its own, so the result can be shorter than 1 and point elsewhere
    // than the pull: with yMinOffet at 0, (0.6, -0.8) becomes (0.6, 0). std::clamp requires each
    // minimum to be no greater than its maximum.
    direction = {std::clamp(d.x, xMinOffet, xMaxOffet), std::clamp(d.y, yMinOffet, yMaxOffet)};

    const std::vector<CharController*> squad = LiveSquad();
    if (squad.empty()) {
        HideIndicators();
        return;
    }
    const engine::Vector3 origin = MuzzleOf(*squad.front());
    const float v = currentLaunchSpeed;
    for (size_t i = 0; i < indicators.size(); ++i) {
        if (!indicators[i]) continue;
        // The count may have been lowered since the dots were made; the surplus ones are hidden.
        if (int(i) >= indicatorsCount) {
            indicators[i]->SetActive(false);
            continue;
        }
        const float t = float(i) * timeStep;
        // The place on the path at time t, with heightMultiplier where the motion formula has one
        // half. At speed 10, direction (0.6, 0.8) and a time step of 0.1, dot 2 has t = 0.2 and
        // lies 1.2 across and 1.6 up from the muzzle, plus 0.04 * heightMultiplier * gravity. Dot
        // 0 sits on the muzzle.
        indicators[i]->transform().SetPosition(
            {origin.x + t * v * direction.x,
             origin.y + t * v * direction.y + t * t * heightMultiplier * gravity, 0.0f});
        indicators[i]->SetActive(true);
    }
    if (CameraManager::instance) CameraManager::instance->targetDistance = pull;
}

void DragManager::HideIndicators() {
    for (const auto& dot : indicators) {
        if (dot) dot->SetActive(false);
    }
}

void DragManager::Fire(const std::vector<CharController*>& squad) {
    // Every unit fires the first live unit's kind of bullet.
    BulletSO* kind = squad.front()->characterSO ? squad.front()->characterSO->bulletSO : nullptr;
    // The direction and speed are those of the last ShowIndicators call, so the shot follows the
    // preview as last drawn.
    const engine::Vector3 aim{direction.x, direction.y, 0.0f};
    for (CharController* unit : squad) {
        // Drawn anew for each unit, so bullets of one volley differ in speed: were SPEED_SPREAD
        // 0.1, a launch speed of 20 would give 18 to 22.
        const float spread = engine::Random::Range(1.0f - SPEED_SPREAD, 1.0f + SPEED_SPREAD);
        if (ShootManager::instance)
            ShootManager::instance->Shoot(kind, MuzzleOf(*unit), aim, spread * currentLaunchSpeed, true);
    }
    if (CameraManager::instance) CameraManager::instance->SetBulletCamOffset(true);
    if (GameplayUIInfoPanelController::instance)
        GameplayUIInfoPanelController::instance->ClosedDragShootPanel();
    if (CameraManager::instance) CameraManager::instance->SetCam(CameraManager::CamType::Bullet);
    if (ShootManager::instance) ShootManager::instance->ActivateBulletCamTarget();
    LiftTints();
    MarkLastPreview();
    EndAim();
    if (shotTimer_) shotTimer_->CloseTimerPanel();
}

void DragManager::MarkLastPreview() {
    // All markers are hidden first because the two sets can differ in size, and only markers with
    // a matching dot are shown again.
    for (const auto& marker : previousIndicators) {
        if (marker) marker->SetActive(false);
    }
    for (size_t i = 0; i < previousIndicators.size() && i < indicators.size(); ++i) {
        if (!previousIndicators[i] || !indicators[i]) continue;
        previousIndicators[i]->SetActive(true);
        previousIndicators[i]->transform().SetPosition(indicators[i]->transform().position());
    }
}

void DragManager::EndAim() {
    HideIndicators();
    isDragging = false;
    isActive = false;
    // The squad list itself is kept, so a later end of the shot time can still find the units and
    // set them idle.
    SetPose(LiveSquad(), &CharacterVisualController::SetIdleAnim);
}

void DragManager::OnShootTimerFinished() {
    EndAim();
    LiftTints();
    // The drag hint does not outlive the aim it belongs to.
    if (GameplayUIInfoPanelController::instance)
        GameplayUIInfoPanelController::instance->ClosedDragShootPanel();
}

void DragManager::OnTurnChanged(GameTurnManager::TurnType turnType, int) {
    // The start of the player's turn does not arm the aim; that waits for SetCharacterList.
    if (turnType == GameTurnManager::TurnType::Player) return;
    isActive = false;
    // A pull cut short by the end of the turn cycle leaves no preview behind.
    if (isDragging) EndAim();
}

void DragManager::OnRoundFinished() {
    // The markers show in the first round only.
    for (const auto& marker : previousIndicators) {
        if (marker) engine::Object::Destroy(*marker, MARKER_DESTROY_DELAY);
    }
    // The references go at once although the objects are destroyed after a delay, so a shot in the
    // meantime finds no markers to move or show.
    previousIndicators.clear();
}

}  // namespace game
