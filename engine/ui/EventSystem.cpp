/*
 * Turns the fingers reported each frame into hover, press, drag, click and selection calls.
 * Process cancels pointers whose finger is gone, then raycasts for each finger and passes its data
 * to Press, UpdateHover, Drag or Release according to its phase. These steps share the
 * PointerEventData in pointers_: Press records who holds the press and the drag, Drag may take the
 * press away, and Release reads both and clears them. Handlers can destroy objects or disable this
 * component in mid-pass, which is why targets are kept as Refs and read again after calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "engine/platform/Platform.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// Either interface is enough, so an object that handles only begin-drag still takes the drag.
GameObject* NearestDragHandler(GameObject* target) {
    if (!target || !target->IsAlive()) return nullptr;
    for (GameObject* node = target; node; node = node->ParentObject()) {
        if (ExecuteEvents::HasHandler<IDragHandler>(*node) ||
            ExecuteEvents::HasHandler<IBeginDragHandler>(*node)) {
            return node;
        }
    }
    return nullptr;
}

// An object counts as its own ancestor here. Unrelated or null arguments give nullptr, which makes
// UpdateHover walk both chains up to the top.
GameObject* CommonAncestor(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->ParentObject()) {
        for (GameObject* y = b; y; y = y->ParentObject()) {
            if (x == y) return x;
        }
    }
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() {
    if (!World::HasCurrent()) return nullptr;
    UISystem* ui = World::Current().FindSystem<UISystem>();
    return ui ? ui->currentEventSystem() : nullptr;
}

void EventSystem::OnEnable() {
    World::Current().GetSystem<UISystem>().Add(*this);
}

void EventSystem::OnDisable() {
    // Open presses, drags and hovers are closed while this is still registered with the UISystem.
    ReleaseAll();
    World::Current().GetSystem<UISystem>().Remove(*this);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    std::vector<RaycastResult> results;
    if (!World::HasCurrent()) return results;
    // Lives until the function returns, so layout reads during the query share one pass and
    // ContentSizeFitter::EnsureFit can skip repeated checks.
    const RectTransform::SyncPass pass;
    for (const UICanvasBatch& batch : World::Current().GetSystem<UISystem>().HitTestBatches()) {
        if (const GraphicRaycaster* raycaster = GraphicRaycaster::For(*batch.canvas)) {
            raycaster->Raycast(batch, screenPosition, results);
        }
    }
    // A stable sort keeps hits that compare equal in the order the batches produced them.
    std::stable_sort(results.begin(), results.end(), RaycastResult::IsAbove);
    return results;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const auto& [id, data] : pointers_) {
        if ((pointerId == -1 || id == pointerId) && data->pointerCurrentRaycast.gameObject) return true;
    }
    return false;
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() ? it->second.get() : nullptr;
}

void EventSystem::SetSelected(GameObject* object) {
    // OnDeselect and OnSelect run inside this method, and a nested change would be overwritten or
    // leave the calls out of step, so it is refused.
    if (selecting_) {
        Log::Error("Can't select '" + (object ? object->name : std::string("nothing")) +
                   "' while a selection change is under way");
        return;
    }
    if (selected_.Get() == object) return;
    selecting_ = true;
    GameObject* old = selected_.Get();
    // Cleared before the call, so OnDeselect sees no selected object; OnSelect, in contrast,
    // already sees the new one.
    selected_.Reset();
    ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    selected_ = Ref<GameObject>(object);
    ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    selecting_ = false;
}

// ---- dispatch ----------------------------------------------------------------------------------

std::shared_ptr<PointerEventData> EventSystem::PointerFor(int id, bool& created) {
    auto it = pointers_.find(id);
    created = it == pointers_.end();
    if (created) {
        auto data = std::make_shared<PointerEventData>();
        data->pointerId = id;
        it = pointers_.emplace(id, std::move(data)).first;
    }
    return it->second;
}

void EventSystem::Raycast(PointerEventData& data) const {
    std::vector<RaycastResult> results = RaycastAll(data.position);
    // A miss stores an empty result, so no target from an earlier position lingers.
    data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
}

void EventSystem::Process() {
    // Becomes empty if a handler destroys this component; dispatching tests it before touching any
    // member.
    const Ref<EventSystem> self(this);
    auto dispatching = [&] { return self && isActiveAndEnabled(); };
    const std::vector<Finger> fingers = World::Current().platform().Fingers();

    // A pointer whose finger disappeared without ending is cancelled.
    std::vector<int> vanished;
    // The ids are gathered first because Release runs handlers, and one that disables this
    // component empties pointers_ in the middle of the loop.
    for (const auto& [id, data] : pointers_) {
        const bool listed =
            std::any_of(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.id == id; });
        if (!listed) vanished.push_back(id);
    }
    for (int id : vanished) {
        if (!dispatching()) return;
        auto it = pointers_.find(id);
        if (it == pointers_.end()) continue;
        std::shared_ptr<PointerEventData> data = it->second;
        // Removed before the release, so a ReleaseAll started by a handler can't release this
        // pointer a second time; the local shared_ptr keeps the data alive.
        pointers_.erase(it);
        Release(*data, true);
    }
    // What the handlers changed shows to the next raycast.
    UISystem& ui = World::Current().GetSystem<UISystem>();
    ui.InvalidateHitTestBatches();

    for (const Finger& finger : fingers) {
        if (!dispatching()) return;
        bool created = false;
        std::shared_ptr<PointerEventData> data = PointerFor(finger.id, created);
        switch (finger.phase) {
            case FingerPhase::Began:
                data->position = finger.position;
                data->delta = Vector2(0.0f);
                Raycast(*data);
                Press(*data);
                break;
            case FingerPhase::Moved:
            case FingerPhase::Stationary:
                // A pointer first seen in this phase has no earlier position, so its delta is zero
                // instead of a jump from the default one. Otherwise a move from (100, 200) to
                // (104, 203) gives (4, 3).
                data->delta = created ? Vector2(0.0f) : finger.position - data->position;
                data->position = finger.position;
                Raycast(*data);
                UpdateHover(*data, data->pointerCurrentRaycast.gameObject.Get());
                // If a hover handler disabled this component, ReleaseAll has already reset
                // pointerDrag and Drag returns at once.
                if (data->IsPointerMoving()) Drag(*data);
                break;
            case FingerPhase::Ended:
            case FingerPhase::Canceled: {
                data->delta = created ? Vector2(0.0f) : finger.position - data->position;
                data->position = finger.position;
                Raycast(*data);
                // The last movement still counts: if it passes the threshold, the drag begins and
                // ends in this same pass and no click follows.
                if (data->IsPointerMoving()) Drag(*data);
                pointers_.erase(finger.id);
                Release(*data, finger.phase == FingerPhase::Canceled);
                break;
            }
        }
        ui.InvalidateHitTestBatches();
    }
}

void EventSystem::Press(PointerEventData& data) {
    GameObject* target = data.pointerCurrentRaycast.gameObject.Get();
    data.eligibleForClick = true;
    data.delta = Vector2(0.0f);
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Comes before pointer-down, so a selection made by a down handler stays.
    DeselectIfSelectionChanged(target);
    // A null target goes through even when pointerEnter is null too: the entered object may be
    // destroyed while its ancestors in hovered are still due an exit.
    if (data.pointerEnter.Get() != target || !target) UpdateHover(data, target);

    target = data.pointerCurrentRaycast.gameObject.Get();  // a handler may have destroyed it
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        target, [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    // Lets an object with only a click handler hold the press, which Release requires for a click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);

    data.pointerPress = Ref<GameObject>(pressed);
    data.rawPointerPress = Ref<GameObject>(data.pointerCurrentRaycast.gameObject.Get());
    data.clickCount = 1;
    data.clickTime = Time::unscaledTime();

    GameObject* drag = NearestDragHandler(data.pointerCurrentRaycast.gameObject.Get());
    data.pointerDrag = Ref<GameObject>(drag);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& handler) { handler.OnInitializePotentialDrag(data); });
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging) {
        // Measured in a straight line from the press point and strictly greater: with a threshold
        // of 10, a move of (6, 8) is exactly 10 and does not start a drag. A handler that clears
        // useDragThreshold lets the first move start it.
        const bool pastThreshold = Distance(data.pressPosition, data.position) > float(pixelDragThreshold);
        if (data.useDragThreshold && !pastThreshold) return;
        // Once a drag begins the press can no longer become a click.
        data.dragging = true;
        data.eligibleForClick = false;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    if (data.pointerPress && data.pointerPress.Get() != data.pointerDrag.Get()) {
        // The drag takes over a press that another object held.
        GameObject* pressed = data.pointerPress.Get();
        // Reset before the call, so Release finds no press and sends no second pointer-up.
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
        ExecuteEvents::Execute<IPointerUpHandler>(pressed,
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data, bool canceled) {
    GameObject* pressed = data.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });

    GameObject* clickHandler =
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.Get());
    // Read again because the pointer-up handler may have destroyed the object.
    pressed = data.pointerPress.Get();
    // The press holder must itself be the nearest click handler. If a child without one took
    // pointer-down, its clickable parent gets no click.
    if (!canceled && pressed && pressed == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();

    // End-drag comes after the click and before the exits; its handlers still see dragging and
    // pointerDrag set, but no press.
    if (data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.dragging = false;
    data.pointerDrag.Reset();
    UpdateHover(data, nullptr);
}

void EventSystem::UpdateHover(PointerEventData& data, GameObject* target) {
    if (!target || !data.pointerEnter) {
        std::vector<Ref<GameObject>> hovered;
        // Taking the list first means a nested call from an exit handler finds it empty and sends
        // no exit twice.
        hovered.swap(data.hovered);
        for (const Ref<GameObject>& object : hovered) {
            ExecuteEvents::Execute<IPointerExitHandler>(
                object.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
        data.pointerEnter.Reset();
        if (!target || !target->IsAlive()) return;
    }
    if (data.pointerEnter.Get() == target) return;

    GameObject* old = data.pointerEnter.Get();
    // Moving from C in A/B/C to D in A/D exits C and then B and enters D; the shared ancestor A
    // gets neither call.
    GameObject* common = CommonAncestor(old, target);
    for (GameObject* node = old; node && node != common; node = node->ParentObject()) {
        // Entries whose object has been destroyed are dropped along the way.
        std::erase_if(data.hovered, [&](const Ref<GameObject>& h) { return h.Get() == node || !h; });
        ExecuteEvents::Execute<IPointerExitHandler>(node,
                                                    [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    data.pointerEnter = Ref<GameObject>(target);
    for (GameObject* node = target; node && node != common; node = node->ParentObject()) {
        data.hovered.emplace_back(node);
        ExecuteEvents::Execute<IPointerEnterHandler>(
            node, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

void EventSystem::ReleaseAll() {
    std::map<int, std::shared_ptr<PointerEventData>> pointers;
    // The map is emptied before any handler runs, so handlers can't disturb the loop or release a
    // pointer again.
    pointers.swap(pointers_);
    for (auto& [id, data] : pointers) Release(*data, true);
}

// Pressing the selected object or a child that has no select handler of its own keeps the
// selection; pressing empty space clears it. Nothing is selected here, as that is left to
// handlers.
void EventSystem::DeselectIfSelectionChanged(GameObject* pressed) {
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(pressed);
    if (selectable != selected_.Get()) SetSelected(nullptr);
}

}  // namespace engine
