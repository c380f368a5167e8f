/*
 * Queues finger events as they arrive and replays them onto the finger list once per AdvanceFrame.
 * Between those calls the list and IsDown do not change, whatever is queued. Actions that must
 * wait go back into the queue in their old order.
 */
#include "engine/platform/FingerTracker.h"

#include <algorithm>
#include <unordered_set>

namespace engine {

void FingerTracker::Press(int id, Vector2 position) {
    queued_.push_back({ActionKind::Press, id, position});
}

void FingerTracker::Move(int id, Vector2 position) {
    queued_.push_back({ActionKind::Move, id, position});
}

void FingerTracker::Release(int id) {
    queued_.push_back({ActionKind::Release, id, {}});
}

void FingerTracker::CancelAll() {
    // Fingers pressed in the queue but not yet applied are cancelled too.
    std::unordered_set<int> ids;
    for (const Finger& finger : fingers_) ids.insert(finger.id);
    for (const Action& action : queued_) ids.insert(action.id);
    // Cancels go behind the actions already queued, so a press still waiting shows Began first and
    // Canceled a frame later. Ids without a finger by then are ignored.
    for (int id : ids) queued_.push_back({ActionKind::Cancel, id, {}});
}

bool FingerTracker::IsDown(int id) const {
    return std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) {
        // A finger in its last frame is still listed but no longer counts as down.
        return f.id == id && f.phase != FingerPhase::Ended && f.phase != FingerPhase::Canceled;
    });
}

// The pointer goes stale once fingers_ grows or shrinks.
Finger* FingerTracker::Find(int id) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
    return it != fingers_.end() ? &*it : nullptr;
}

void FingerTracker::AdvanceFrame() {
    // Last frame's ended fingers leave before the queue is applied, so the same id can be pressed
    // again at once.
    std::erase_if(fingers_, [](const Finger& f) {
        return f.phase == FingerPhase::Ended || f.phase == FingerPhase::Canceled;
    });
    for (Finger& finger : fingers_) finger.phase = FingerPhase::Stationary;

    // Ids that began or ended this frame. Press, Move and Release queued together give Began now,
    // then Ended at the moved position next frame.
    std::unordered_set<int> settled;
    std::vector<Action> later;
    for (const Action& action : queued_) {
        if (settled.contains(action.id)) {
            later.push_back(action);
            continue;
        }
        Finger* finger = Find(action.id);
        switch (action.kind) {
            case ActionKind::Press:
                // A press on a finger that is already down acts as a move.
                if (finger == nullptr) {
                    fingers_.push_back({action.id, action.position, FingerPhase::Began});
                    settled.insert(action.id);
                } else if (finger->position != action.position) {
                    finger->position = action.position;
                    finger->phase = FingerPhase::Moved;
                }
                break;
            case ActionKind::Move:
                if (finger != nullptr && finger->position != action.position) {
                    finger->position = action.position;
                    finger->phase = FingerPhase::Moved;
                }
                break;
            case ActionKind::Release:
            case ActionKind::Cancel:
                // Without a listed finger the action is dropped.
                if (finger != nullptr) {
                    finger->phase =
                        action.kind == ActionKind::Release ? FingerPhase::Ended : FingerPhase::Canceled;
                    settled.insert(action.id);
                }
                break;
        }
    }
    queued_ = std::move(later);
}

}  // namespace engine
