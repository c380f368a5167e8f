#pragma once
// One of the opposing side's spawn areas: bound to a troop whenever the opposing spawner places a
// group into it, it computes the damage its bullets deal at each round's first turn, fires its
// squad's volley when the opposing side picks it, and rests after firing like the player's areas.
// A round's start brings back the lineup it held at the last round's first turn.
//
// A shot is aimed to hit or to miss: a random roll against the level's miss chance, forced to a
// miss after more than `maxHitCount` hits in a row and to a hit after more than `maxMissCount`
// misses (the streaks are the whole side's). The squad aims for 2 s, then every unit still alive
// fires on a ballistic arc that tops out `maxHeight` above its muzzle.

#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/battle/areas/BaseCharacterArea.h"

namespace game {

class EnemyCharacterAreaController : public BaseCharacterArea {
public:
    static constexpr float AIM_SECONDS = 2.0f;
    static constexpr float AFTER_SHOT_SECONDS = 2.0f;
    static constexpr int MISS_HEIGHT_MIN = 5;  // apex heights, upper bound excluded
    static constexpr int MISS_HEIGHT_END = 10;
    static constexpr int HIT_HEIGHT_MIN = 4;
    static constexpr int HIT_HEIGHT_END = 6;
    static constexpr float FOOT_AIM_HEIGHT = 1.0f;
    static constexpr float VEHICLE_AIM_HEIGHT = 2.0f;
    static constexpr float SPEED_SPREAD = 0.02f;
    // The lowest apex above the muzzle an arc may have.
    static constexpr float MIN_APEX_HEIGHT = 0.5f;
    // Without gravity a bullet flies straight and arrives after this long.
    static constexpr float STRAIGHT_FLIGHT_SECONDS = 1.0f;
    static constexpr float MIN_GRAVITY = 1e-6f;
    static constexpr const char* MISS_LINE = "Enemy Miss";
    static constexpr const char* HIT_LINE = "Enemy select PlayerArea";

    engine::Ref<engine::Transform> Target;
    engine::Ref<engine::Transform> dragCamTarget;
    std::vector<engine::Ref<engine::Transform>> missTargets;
    float maxHeight = 0.0f;
    bool isAvaiableForShooting = false;
    bool isSelected = false;
    float misschance = 0.0f;
    float damage = 0.0f;
    float damagePercantage = 0.0f;
    int maxHitCount = 0;
    int maxMissCount = 0;
    engine::Ref<engine::Transform> Origin;

    void Start() override;
    void OnDestroy() override;

    void OnTurnChanged(GameTurnManager::TurnType turnType, int turnCount) override;
    bool CanCharacterAct() override;

    void SetCharacterOnArea(CharacterSO* charSO);
    void SetDamagePercantage(float dmgPercantage) { damagePercantage = dmgPercantage; }
    // Fires this area's volley at the player area whose hit box is `targetArea`.
    void SelectAreaForShooting(engine::Ref<engine::Transform> targetArea, bool isVehicle);
    // Drops an aim or shot under way; the squad stands idle and the side's tints are lifted.
    void CancelShot();
    // The launch velocity of an arc from `origin` that tops out `height` above it and comes down
    // through `target`. The apex is raised where the target stands higher; with no gravity the
    // bullet flies straight at the target.
    static engine::Vector3 CalculateVelocity(engine::Vector3 target, engine::Vector3 origin, float height);

private:
    void OnRoundStartEvent();
    bool HasLiveUnits() const;
    // The mean base damage of the troops in the player's occupied areas, raised by the share.
    void ComputeRoundDamage();
    // Aims `Target` to hit or to miss, updates the side's streaks and sets the apex height.
    void AimShot(const engine::Transform& targetArea);
    engine::Routine ShootRoutine(engine::Ref<engine::Transform> targetArea, bool isVehicle);
    void FireFrom(const engine::Ref<CharController>& unit, bool isVehicle);

    engine::Ref<SectionManager> roundStart_;
    engine::Coroutine shot_;
    std::vector<engine::Ref<CharController>> squad_;
    engine::Vector3 aimPoint_{0, 0, 0};
};

}  // namespace game
