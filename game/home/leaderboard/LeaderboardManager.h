#pragma once
// The simulated leaderboard of the home scene and the player's points.
//
// Points won in battle wait in "toAdd" of the store "leaderboardState" until the player next
// opens the leaderboard menu; then they move onto the player's row ("points"). When that lifts
// the player above the row directly above, a 5.65 s climb runs with the menu locked: the rows
// re-sort and glide, the view follows the player's row, the row bounces, confetti plays and the
// new rank pops up; the store is written once at its end. Otherwise the points are applied in
// place at once.
//
// The statics (AddPoints, HasPointsToAdd, GetPlayerPoint) need no scene object: the battle
// calls them. The store lives for the whole run; the rows live as long as the home scene.

#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/save/ValueDatabase.h"
#include "game/home/leaderboard/LeaderboardDataSO.h"
#include "game/home/menu/MenuType.h"

namespace engine {
class RectTransform;
class ScrollRect;
class UIParticleEffect;
}  // namespace engine

namespace game {

class LeaderboardEntryView;

class LeaderboardManager : public MonoSingleton<LeaderboardManager> {
public:
    static inline const std::string TO_ADD_KEY = "toAdd";
    static inline const std::string POINTS_KEY = "points";
    static constexpr float DEFAULT_SMOOTHING = 5.0f;
    static constexpr float CLIMB_SMOOTHING = 3.0f;
    static constexpr float FOLLOW_SMOOTHING = 3.0f;
    static constexpr float CLIMB_START_SECONDS = 0.5f;
    static constexpr float CLIMB_SORT_SECONDS = 2.5f;
    static constexpr float BOUNCE_SCALE = 2.0f;
    static constexpr float BOUNCE_SECONDS = 1.0f;
    static constexpr float BOUNCE_AMPLITUDE = 2.0f;
    static constexpr float BOUNCE_WAIT_SECONDS = 1.25f;
    static constexpr float CONFETTI_SECONDS = 1.0f;
    static constexpr float POPUP_SECONDS = 0.4f;
    static constexpr int TEST_POINTS = 15;

    static inline ValueDatabase<int> leaderboardState{"leaderboardState", SavedRange(0)};  // points

    float topOffset = 0.0f;
    float bottomOffset = 0.0f;
    float spacing = 0.0f;
    LeaderboardDataSO* leaderboardData = nullptr;   // non-owning; the asset lives for the run
    engine::Ref<engine::RectTransform> viewHolder;  // pivot at its top: rows hang from it
    engine::Ref<engine::RectTransform> focusPoint;  // in viewHolder's parent
    engine::Ref<engine::UIParticleEffect> confeti;
    engine::Prefab rowTemplate;      // its root carries a LeaderboardEntryView
    float rowTemplateHeight = 0.0f;  // the template root's height

    bool preventHiding = false;
    float smoothing = DEFAULT_SMOOTHING;
    float height = 0.0f;
    engine::Vector3 holderTop{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<LeaderboardEntryView> playerEntryView;
    std::vector<engine::Ref<LeaderboardEntryView>> views;
    bool isShown = false;

    // "toAdd" += points, written at once.
    static void AddPoints(int points);
    static bool HasPointsToAdd();
    // Points won, shown on the board or still pending.
    static int GetPlayerPoint();
    // Tests: forget the store in memory so the next use reads the current data folder.
    static void ResetForTests();

    void Awake() override;
    void Start() override;
    void Update() override;

    // The rank the board shows now: the player's row's index + 1.
    int GetPlayerRanking() const;
    void AddPointsForTest() { AddPoints(TEST_POINTS); }
    // Applies the pending points; every opening of the leaderboard menu calls it.
    void Show();
    void OnSwitchedToMenuEvent(MenuType menuType);
    void OnNameChanged();

    // Highest points first.
    void SortViews();
    engine::Vector3 CalculatePosition(int index) const;
    // From the player's row to the focus point, in the space of viewHolder's parent.
    engine::Vector3 CalculateOffsetToPlayer() const;
    void CenterToPlayer();

private:
    engine::Routine Climb(int pending);
    int PlayerIndex() const;
    void ShowOnPlayerRow(int points);
    // Both keys in one write: "toAdd" = 0 and "points" = total.
    static void StoreApplied(int total);
    void SetMenuLock(bool locked);
    void SetScrolling(bool on);

    engine::Coroutine climb_;
};

}  // namespace game
