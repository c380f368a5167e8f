#pragma once
// The player's aim. A select tap hands it a squad; then, on the player's turn, a press anywhere
// on the battle screen starts a slingshot pull: the launch speed grows with the pull (up to half
// a screen width), the aim points away from the drag within the scene's limits, and a dotted
// preview of the first live unit's arc follows the finger while the drag camera frames the pull.
// The release fires one bullet per live unit of the squad, each from its own muzzle with the
// first unit's bullet kind and the speed spread by up to 2 %, and leaves markers of the last
// preview (first round only). A squad whose units have all died fires nothing: the shot time is
// then over at once, which passes the turn. The aim ends at the release, when the shot time runs
// out, or when the turn goes to another side. A scene singleton of the battle scene.

#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/battle/turns/GameTurnManager.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/input/InputManager.h"

namespace game {

class CharController;
class SectionManager;
class ShootTimerPanelController;

class DragManager : public MonoSingleton<DragManager> {
public:
    static constexpr float FLAT_MIN_LAUNCH_SPEED = 10.0f;
    static constexpr float FLAT_MAX_LAUNCH_SPEED = 27.0f;
    static constexpr float FLAT_TIME_STEP = 0.05f;
    static constexpr float ARC_MIN_LAUNCH_SPEED = 5.0f;
    static constexpr float ARC_MAX_LAUNCH_SPEED = 20.0f;
    static constexpr float ARC_TIME_STEP = 0.1f;
    static constexpr float DOT_SHRINK_PER_INDEX = 0.03f;
    static constexpr float SPEED_SPREAD = 0.02f;
    static constexpr float MARKER_DESTROY_DELAY = 0.1f;

    engine::Prefab indicatorTemplate;
    engine::Prefab previousIndicatorTemplate;
    int indicatorsCount = 0;
    float timeStep = ARC_TIME_STEP;
    float heightMultiplier = 0.5f;
    std::vector<engine::Ref<CharController>> playerCharacterControllers;
    bool isActive = false;
    float currentLaunchSpeed = 0.0f;
    float touchStartY = 0.0f;
    float minLaunchSpeed = ARC_MIN_LAUNCH_SPEED;
    float maxLaunchSpeed = ARC_MAX_LAUNCH_SPEED;
    float gravity = -9.81f;
    float maxPullDistance = 0.5f;  // screen widths
    std::vector<engine::Ref<engine::GameObject>> indicators;
    std::vector<engine::Ref<engine::GameObject>> previousIndicators;
    engine::Vector2 dragStart{0, 0};  // screen widths
    engine::Vector2 dragEnd{0, 0};
    bool isDragging = false;
    float xMinOffet = -1.0f;
    float xMaxOffet = 1.0f;
    float yMinOffet = -1.0f;
    float yMaxOffet = 1.0f;
    engine::Vector2 direction{0, 0};  // clamped, not normalised again

    void Start() override;
    void OnDestroy() override;

    // Selects the squad: the drag camera follows `target`, and the first unit's kind sets the
    // launch-speed range.
    void SetCharacterList(std::vector<engine::Ref<CharController>> charControllers,
                          engine::Ref<engine::Transform> target);
    void ShowIndicators();
    void HideIndicators();
    // The units of the squad still alive, in squad order.
    std::vector<CharController*> LiveSquad() const;

private:
    bool IsAimingAllowed() const;
    void OnTouchStart(InputManager::TouchData data);
    void OnTouchContinue(InputManager::TouchData data);
    void OnTouchEnd(InputManager::TouchData data);
    void OnTurnChanged(GameTurnManager::TurnType turnType, int turnCount);
    void OnShootTimerFinished();
    void OnRoundFinished();
    void Fire(const std::vector<CharController*>& squad);
    void MarkLastPreview();
    // Aiming over: no preview, the squad back at rest.
    void EndAim();
    std::vector<engine::Ref<engine::GameObject>> MakeDots(const engine::Prefab& dot);

    engine::Ref<InputManager> input_;
    engine::Ref<GameTurnManager> turnEvents_;
    engine::Ref<SectionManager> roundEvents_;
    engine::Ref<ShootTimerPanelController> shotTimer_;
};

}  // namespace game
