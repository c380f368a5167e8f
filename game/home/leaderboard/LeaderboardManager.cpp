/*
 * The order of the views vector is the board's state: a row's index gives both its rank and the
 * place Update eases it toward, so sorting the vector is enough to make rows glide. Start builds a
 * row for each table entry plus the player's, then listens for menu switches. Opening the
 * leaderboard runs Show, which applies pending points in place or through the Climb coroutine;
 * both paths put the total on the player's row and end in StoreApplied.
 */
#include "game/home/leaderboard/LeaderboardManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Saturating.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIParticleEffect.h"
#include "game/framework/utilities/KaltoUtilities.h"
#include "game/home/leaderboard/LeaderboardEntryView.h"
#include "game/home/leaderboard/NewRankingPopup.h"
#include "game/home/menu/MenuSelectorManager.h"
#include "game/home/profile/NameChangePopup.h"

namespace game {

using engine::Vector3;

void LeaderboardManager::AddPoints(int points) {
    leaderboardState.Set(TO_ADD_KEY, engine::SaturatingAdd(leaderboardState.Get(TO_ADD_KEY, 0), points));
}

bool LeaderboardManager::HasPointsToAdd() {
    return leaderboardState.Get(TO_ADD_KEY, 0) > 0;
}

int LeaderboardManager::GetPlayerPoint() {
    // The sum does not change when points are applied: 30 pending and 100 shown give 130, as do 0
    // and 130 afterwards.
    return engine::SaturatingAdd(leaderboardState.Get(TO_ADD_KEY, 0), leaderboardState.Get(POINTS_KEY, 0));
}

void LeaderboardManager::ResetForTests() {
    leaderboardState.Unload();
}

void LeaderboardManager::StoreApplied(int total) {
    // Two separate writes could leave a state in between where the pending points count twice or
    // not at all.
    leaderboardState.SetMany({{TO_ADD_KEY, 0}, {POINTS_KEY, total}});
}

void LeaderboardManager::Awake() {
    MonoSingleton::Awake();
    scroll = gameObject().GetComponentInChildren<engine::ScrollRect>();
    height = rowTemplateHeight + spacing;
    // Half a row plus topOffset below the holder's origin, so a centred first row has its top edge
    // topOffset down.
    holderTop = Vector3(0.0f, -rowTemplateHeight * 0.5f - topOffset, 0.0f);
}

void LeaderboardManager::Start() {
    if (IsStray()) return;
    if (NameChangePopup::instance)
        NameChangePopup::instance->NameChangedEvent.AddListener(this, &LeaderboardManager::OnNameChanged);

    const std::vector<LeaderboardDataSO::Entry> noEntries;
    const auto& entries = leaderboardData ? leaderboardData->entries : noEntries;
    if (viewHolder) {
        // The extra 1 makes room for the player's row, which is not in the table.
        viewHolder->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                              topOffset + bottomOffset + height * float(entries.size() + 1));
    }
    auto makeRow = [&](const LeaderboardDataSO::Entry& entry, bool isPlayer) -> LeaderboardEntryView* {
        if (!rowTemplate || !viewHolder) return nullptr;
        auto* row = engine::Instantiate(rowTemplate, viewHolder.Get()).GetComponent<LeaderboardEntryView>();
        if (!row) return nullptr;
        row->Initialize(entry, isPlayer);
        views.emplace_back(row);
        return row;
    };
    for (const LeaderboardDataSO::Entry& entry : entries) makeRow(entry, false);
    // Added last, so the stable sort leaves the player below table rows of equal points.
    playerEntryView = makeRow({NameChangePopup::GetPlayerName(), leaderboardState.Get(POINTS_KEY, 0)}, true);

    SortViews();
    // Rows are placed directly here; otherwise Update would glide them in from where they were
    // created.
    for (size_t i = 0; i < views.size(); ++i)
        views[i]->transform().SetLocalPosition(CalculatePosition(int(i)));

    if (MenuSelectorManager::instance) {
        MenuSelectorManager::instance->SwitchedToMenuEvent.AddListener(
            this, &LeaderboardManager::OnSwitchedToMenuEvent);
    }
}

void LeaderboardManager::Update() {
    const float dt = engine::Time::deltaTime();
    for (size_t i = 0; i < views.size(); ++i) {
        LeaderboardEntryView* row = views[i].Get();
        if (!row) continue;
        engine::Transform& place = row->transform();
        place.SetLocalPosition(
            KaltoUtilities::Decay(place.localPosition(), CalculatePosition(int(i)), smoothing, dt));
        row->SetVisual(int(i) + 1);
    }
    if (preventHiding && viewHolder) {
        const Vector3 current = viewHolder->localPosition();
        // Easing toward the position CenterToPlayer would jump to keeps the player's row in view
        // while it moves.
        viewHolder->SetLocalPosition(
            KaltoUtilities::Decay(current, current - CalculateOffsetToPlayer(), FOLLOW_SMOOTHING, dt));
    }
}

int LeaderboardManager::PlayerIndex() const {
    for (size_t i = 0; i < views.size(); ++i) {
        if (views[i] == playerEntryView) return int(i);
    }
    return -1;
}

int LeaderboardManager::GetPlayerRanking() const {
    // Gives 0 when the player's row is not found, since PlayerIndex is then -1.
    return PlayerIndex() + 1;
}

void LeaderboardManager::OnSwitchedToMenuEvent(MenuType menuType) {
    if (menuType == MenuType::Leaderboard) Show();
}

void LeaderboardManager::Show() {
    CenterToPlayer();
    // A climb is still running: the view is centred again, but the same points must not be applied
    // twice.
    if (isShown) return;
    if (HasPointsToAdd()) {
        isShown = true;
        SetMenuLock(true);
    }
    const int pending = leaderboardState.Get(TO_ADD_KEY, 0);
    if (pending == 0) return;

    const int index = PlayerIndex();
    const int playerPoints = playerEntryView ? playerEntryView->entry.points : 0;
    const int total = engine::SaturatingAdd(pending, playerPoints);
    // Strictly less, to match the sort: with 120 above and 100 on the player's row, 20 pending
    // ties and stays in place, while 21 climbs. Index 0 has no row above to pass.
    if (index > 0 && views[size_t(index - 1)] && views[size_t(index - 1)]->entry.points < total) {
        climb_ = StartCoroutine(Climb(pending));
        return;
    }
    SetMenuLock(false);
    ShowOnPlayerRow(total);
    StoreApplied(total);
    isShown = false;
}

engine::Routine LeaderboardManager::Climb(int pending) {
    preventHiding = true;
    SetScrolling(false);
    co_await engine::Seconds(CLIMB_START_SECONDS);

    // Taken before the row shows it, because adding pending to the updated row would count it
    // twice.
    const int total = engine::SaturatingAdd(pending, playerEntryView ? playerEntryView->entry.points : 0);
    ShowOnPlayerRow(total);
    // Must follow the new total, which the sort reads from the row; Update then moves the rows to
    // their new indices.
    SortViews();
    smoothing = CLIMB_SMOOTHING;
    co_await engine::Seconds(CLIMB_SORT_SECONDS);

    if (playerEntryView) {
        engine::Transform& row = playerEntryView->transform();
        // Jumps to double size and settles back to 1 within the wait that follows.
        row.SetLocalScale(Vector3(BOUNCE_SCALE));
        engine::TweenScale(row, 1.0f, BOUNCE_SECONDS).SetEase(engine::Ease::OutBounce, BOUNCE_AMPLITUDE);
    }
    co_await engine::Seconds(BOUNCE_WAIT_SECONDS);

    if (confeti) confeti->Play();
    co_await engine::Seconds(CONFETTI_SECONDS);

    smoothing = DEFAULT_SMOOTHING;
    preventHiding = false;
    SetScrolling(true);
    // The sort has already run, so this is the new rank.
    if (NewRankingPopup::instance) NewRankingPopup::instance->ShowRanking(GetPlayerRanking());
    co_await engine::Seconds(POPUP_SECONDS);

    SetMenuLock(false);
    // Until this write the points stay pending in the store, so a climb cut short does not lose
    // them.
    StoreApplied(total);
    isShown = false;
}

void LeaderboardManager::OnNameChanged() {
    if (!playerEntryView) return;
    // Points stay as they were, so no new sort is needed.
    playerEntryView->Initialize({NameChangePopup::GetPlayerName(), playerEntryView->entry.points}, true);
}

void LeaderboardManager::ShowOnPlayerRow(int points) {
    if (playerEntryView) playerEntryView->Initialize({playerEntryView->entry.name, points}, true);
}

void LeaderboardManager::SortViews() {
    // Rows of equal points keep their order; the order among equals is not promised to anyone.
    std::stable_sort(views.begin(), views.end(), [](const auto& a, const auto& b) {
        const int left = a ? a->entry.points : 0;
        const int right = b ? b->entry.points : 0;
        return left > right;
    });
}

Vector3 LeaderboardManager::CalculatePosition(int index) const {
    // With height 110 and holderTop at -70, index 2 lies at -70 - 220 = -290.
    return holderTop + Vector3(0.0f, -height * float(index), 0.0f);
}

Vector3 LeaderboardManager::CalculateOffsetToPlayer() const {
    if (!playerEntryView || !viewHolder || !focusPoint) return Vector3(0.0f);
    engine::Transform* parent = viewHolder->parent();
    // The row's position is local to the holder, so it goes through world space into the parent's
    // space, where focusPoint is measured. A row at -200 there with focus at -50 gives -150;
    // subtracting that raises the holder by 150.
    const Vector3 world = viewHolder->TransformPoint(playerEntryView->transform().localPosition());
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return inParent - focusPoint->localPosition();
}

void LeaderboardManager::CenterToPlayer() {
    if (!viewHolder) return;
    viewHolder->SetLocalPosition(viewHolder->localPosition() - CalculateOffsetToPlayer());
}

void LeaderboardManager::SetMenuLock(bool locked) {
    if (MenuSelectorManager::instance) MenuSelectorManager::instance->forceStopSwitch = locked;
}

void LeaderboardManager::SetScrolling(bool on) {
    if (!scroll) return;
    // Stops any motion left from a drag, so it cannot carry on across the switch.
    scroll->StopMovement();
    scroll->SetEnabled(on);
}

}  // namespace game
