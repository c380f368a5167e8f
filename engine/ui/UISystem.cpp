/*
 * Turns the registered canvases, layout groups and event systems into placed rectangles,
 * dispatched pointer input and ordered draw batches. Components enter and leave the lists through
 * Add and Remove, and both frame phases run RefreshLayouts: root canvases first, then layout
 * groups from the outside in, then a walk of the canvas trees. CollectDrawBatches sorts the
 * canvases that draw on their own and walks each one's objects, handing group and mask state from
 * parent to child. HitTestBatches keeps one such result until the frame, the layout epoch or an
 * invalidation makes it stale.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Passed by const reference and copied at each node, so what one branch adds never reaches its
// siblings. `clip` has meaning only while `clipped` is true.
struct TraversalState {
    CanvasGroup::State groups;
    bool clipped = false;
    Rect clip;
};

Rect Intersection(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.XMin(), b.XMin()), yMin = std::max(a.YMin(), b.YMin());
    const float xMax = std::min(a.XMax(), b.XMax()), yMax = std::min(a.YMax(), b.YMax());
    // Rectangles that don't overlap give a zero size, not a negative one: spans 0 to 10 and 20 to
    // 30 give xMin 20 and xMax max(20, 10) = 20.
    return Rect::MinMaxRect(xMin, yMin, std::max(xMin, xMax), std::max(yMin, yMax));
}

bool HasEnabled(const GameObject& node, auto predicate) {
    return std::any_of(node.Components().begin(), node.Components().end(),
                       [&](const auto& c) { return c->enabled() && predicate(c.get()); });
}

// The state `node` passes to its children, given what its parent passed to it.
TraversalState StepInto(const GameObject& node, const TraversalState& above) {
    TraversalState state = above;
    CanvasGroup::State own;
    const bool inherits = CanvasGroup::ApplyGroupsOf(node, own);
    // A node that inherits multiplies alpha and can only switch the flags off: 0.5 above and 0.5
    // here give 0.25. One that doesn't inherit drops everything its ancestors' groups set and
    // starts from its own 0.5.
    if (inherits) {
        state.groups.alpha = above.groups.alpha * own.alpha;
        state.groups.interactable = above.groups.interactable && own.interactable;
        state.groups.blocksRaycasts = above.groups.blocksRaycasts && own.blocksRaycasts;
    } else {
        state.groups = own;
    }
    if (HasEnabled(node, [](const Component* c) { return ComponentCast<const RectMask2D>(c) != nullptr; })) {
        if (const auto* rt = ComponentCast<const RectTransform>(&node.transform())) {
            const Rect area = rt->GetScreenRect();
            // The first mask on the way down is taken whole, as there is no earlier clip to cut it
            // with; each mask further in can only narrow the area.
            state.clip = state.clipped ? Intersection(state.clip, area) : area;
            state.clipped = true;
        }
    }
    return state;
}

// The state handed down to `node` by everything above it.
TraversalState StateAbove(const GameObject& node) {
    // The chain is gathered from the nearest parent up and applied in reverse, since each step
    // needs the state its own parent passed on. A nested canvas that starts a batch thus still
    // gets the groups and masks above it.
    std::vector<const GameObject*> chain;
    for (const GameObject* above = node.ParentObject(); above; above = above->ParentObject())
        chain.push_back(above);
    TraversalState state;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = StepInto(**it, state);
    return state;
}

void Collect(GameObject& node, const TraversalState& above, bool isBatchRoot, std::vector<UIDrawItem>& out) {
    if (!node.activeSelf()) return;
    // The batch's own canvas skips this test, or a canvas that overrides sorting would drop
    // itself. Below it, a disabled canvas hides its whole subtree, and an overriding one is left
    // to the batch it gets in CollectDrawBatches.
    if (!isBatchRoot) {
        if (const Canvas* nested = node.GetComponent<Canvas>()) {
            if (!nested->enabled() || nested->overrideSorting) return;
        }
    }
    const TraversalState state = StepInto(node, above);
    for (const auto& component : node.Components()) {
        auto* graphic = ComponentCast<Graphic>(component.get());
        if (!graphic || !graphic->enabled() || !graphic->IsAlive()) continue;
        const RectTransform* rt = graphic->rectTransform();
        if (!rt) continue;
        UIDrawItem item;
        item.graphic = graphic;
        item.corners = rt->GetWorldCorners();
        const Color tint = graphic->tintColor();
        item.color = graphic->color * tint;
        // Group alpha enters here and leaves the colour channels alone: graphic 0.8, tint 0.5 and
        // groups 0.5 give 0.2.
        item.color.a = graphic->color.a * tint.a * state.groups.alpha;
        item.raycastable = graphic->raycastTarget && state.groups.blocksRaycasts;
        item.clipped = state.clipped;
        item.clipRect = state.clip;
        out.push_back(item);
    }
    // Children follow their parent's graphics in the same list, so they are drawn over them, later
    // siblings on top.
    auto& children = node.transform().OwnedChildren();
    for (size_t i = 0; i < children.size(); ++i) Collect(*children[i], state, false, out);
}

// Scene, root and sibling indices from the top: orders objects as the hierarchy lists them.
std::vector<int> HierarchyPath(const GameObject& object) {
    // Built from the object upwards, then reversed: the second child of the third root in the
    // first scene gives {0, 2, 1}. Vectors compare element by element and a prefix sorts first, so
    // a parent comes before its descendants.
    std::vector<int> path;
    for (const GameObject* node = &object; node; node = node->ParentObject()) {
        path.push_back(node->transform().GetSiblingIndex());
    }
    const std::vector<Scene*> scenes = World::Current().LoadedScenes();
    const auto it = std::find(scenes.begin(), scenes.end(), &object.scene());
    path.push_back(int(it - scenes.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

int Depth(const GameObject& object) {
    int depth = 0;
    for (const GameObject* node = object.ParentObject(); node; node = node->ParentObject()) ++depth;
    return depth;
}

// Syncs the active elements of a tree, top down, listing the driven ones.
void SyncTree(Transform& transform, std::vector<RectTransform*>& driven) {
    if (!transform.gameObject().activeSelf()) return;
    if (auto* rt = ComponentCast<RectTransform>(&transform)) {
        // The parent is synced before its children because they are placed in its rectangle.
        rt->EnsureLayoutUpToDate();
        if (rt->IsDriven()) driven.push_back(rt);
    }
    auto& children = transform.OwnedChildren();
    for (size_t i = 0; i < children.size(); ++i) SyncTree(children[i]->transform(), driven);
}

}  // namespace

void UISystem::Input() {
    RefreshLayouts();
    if (EventSystem* system = currentEventSystem()) system->Process();
}

void UISystem::Render() {
    RefreshLayouts();
}

// The batches point at graphics: they go before anything they point at can.
void UISystem::EndOfFrame() {
    hitTestBatches_.clear();
    hitTestValid_ = false;
}

void UISystem::SceneUnloading(Scene&) {
    EndOfFrame();
    // The driven list holds raw pointers into the trees, so it is emptied, and the next refresh
    // has to take the full walk that refills it.
    treeWalkSettled_ = false;
    drivenInWalk_.clear();
}

const std::vector<UICanvasBatch>& UISystem::HitTestBatches() {
    if (!hitTestValid_ || hitTestFrame_ != Time::frameCount() ||
        hitTestLayoutEpoch_ != RectTransform::LayoutEpoch()) {
        hitTestBatches_ = CollectDrawBatches();
        hitTestValid_ = true;
        hitTestFrame_ = Time::frameCount();
        hitTestLayoutEpoch_ = RectTransform::LayoutEpoch();  // gathering brings layouts up to date
    }
    return hitTestBatches_;
}

std::vector<UICanvasBatch> UISystem::CollectDrawBatches() {
    const RectTransform::SyncPass pass;
    struct Entry {
        Canvas* canvas;
        bool worldSpace;
        int sortingOrder;
        std::vector<int> path;
    };
    std::vector<Entry> entries;
    for (Canvas* canvas : canvases_) {
        if (!canvas->IsAlive() || !canvas->IsDrawn()) continue;
        // Other nested canvases get no entry, as Collect draws their graphics within the enclosing
        // batch.
        if (!canvas->isRootCanvas() && !canvas->overrideSorting) continue;
        entries.push_back({canvas, canvas->effectiveRenderMode() == RenderMode::WorldSpace,
                           canvas->effectiveSortingOrder(), HierarchyPath(canvas->gameObject())});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // World space outranks sorting order: a world canvas of order 10 still comes before, and
        // so behind, an overlay of order 0.
        if (a.worldSpace != b.worldSpace) return a.worldSpace;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.path < b.path;
    });

    std::vector<UICanvasBatch> batches;
    for (const Entry& entry : entries) {
        UICanvasBatch batch;
        batch.canvas = entry.canvas;
        batch.renderMode = entry.worldSpace ? RenderMode::WorldSpace : RenderMode::ScreenSpaceOverlay;
        batch.sortingOrder = entry.sortingOrder;
        batch.camera = entry.canvas->EventCamera();
        batch.order = int(batches.size());
        Collect(entry.canvas->gameObject(), StateAbove(entry.canvas->gameObject()), true, batch.items);
        batches.push_back(std::move(batch));
    }
    return batches;
}

void UISystem::RefreshLayouts() {
    const RectTransform::SyncPass pass;
    // The loops run over copies, so a canvas or group that registers or leaves while layouts run
    // can't invalidate their iterators.
    const std::vector<Canvas*> canvases = canvases_;
    for (Canvas* canvas : canvases) {
        if (canvas->IsAlive()) canvas->ApplyRootLayout();
    }
    std::vector<LayoutGroup*> groups = layoutGroups_;
    // Outer groups go first, since they may resize the groups inside them. The stable sort keeps
    // registration order among groups of equal depth.
    std::stable_sort(groups.begin(), groups.end(), [](const LayoutGroup* a, const LayoutGroup* b) {
        return Depth(a->gameObject()) < Depth(b->gameObject());
    });
    for (LayoutGroup* group : groups) {
        if (group->IsAlive()) group->EnsureLayout();
    }
    SyncCanvasTrees(canvases);
}

UISystem::TreeWalkKey UISystem::CurrentTreeWalkKey() const {
    return TreeWalkKey{RectTransform::RectEpoch(), GameObject::StructureClock(),
                       RectTransform::DriversClock(), canvasesVersion_};
}

void UISystem::SyncCanvasTrees(const std::vector<Canvas*>& canvases) {
    // An element that no canvas, fitter or layout group drives only checks that it was placed in
    // its parent's current rectangle, and every change of a rectangle places the children at
    // once. So after a walk that changed nothing, such an element can be out of date only once
    // the key moved (a creation, a move, an activation, a rectangle that changed).
    const TreeWalkKey before = CurrentTreeWalkKey();
    if (treeWalkSettled_ && lastTreeWalk_ == before) {
        for (RectTransform* rt : drivenInWalk_) rt->EnsureLayoutUpToDate();
    } else {
        drivenInWalk_.clear();
        for (Canvas* canvas : canvases) {
            if (canvas->IsAlive() && canvas->isRootCanvas()) SyncTree(canvas->transform(), drivenInWalk_);
        }
    }
    // The key is read again because syncing can itself move it. If the rectangle epoch goes from 7
    // to 8 here, 8 is stored but the walk isn't settled, so the next call walks everything again;
    // only when that leaves 8 standing does the short path open.
    lastTreeWalk_ = CurrentTreeWalkKey();
    treeWalkSettled_ = lastTreeWalk_ == before;
}

EventSystem* UISystem::currentEventSystem() const {
    // Registration order decides, so a later event system takes over only while the earlier ones
    // are inactive or disabled.
    for (EventSystem* system : eventSystems_) {
        if (system->IsAlive() && system->isActiveAndEnabled()) return system;
    }
    return nullptr;
}

namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    // An item already listed keeps its place, which matters where order counts, as for event
    // systems.
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void RemoveFrom(std::vector<T*>& list, T& item) {
    std::erase(list, &item);
}

}  // namespace

void UISystem::Add(Canvas& canvas) {
    AddOnce(canvases_, canvas);
    // The version is part of the tree walk key, so a change to the canvas list forces a full walk.
    ++canvasesVersion_;
    InvalidateHitTestBatches();
}
void UISystem::Remove(Canvas& canvas) {
    RemoveFrom(canvases_, canvas);
    ++canvasesVersion_;
    // The cached batches hold raw canvas pointers, so they must be gathered anew before the next
    // hit test.
    InvalidateHitTestBatches();
}
void UISystem::Add(EventSystem& system) {
    AddOnce(eventSystems_, system);
}
void UISystem::Remove(EventSystem& system) {
    RemoveFrom(eventSystems_, system);
}
void UISystem::Add(LayoutGroup& group) {
    AddOnce(layoutGroups_, group);
}
void UISystem::Remove(LayoutGroup& group) {
    RemoveFrom(layoutGroups_, group);
}

void UISystem::SetFocusedInputField(InputField* field) {
    focusedField_ = Ref<InputField>(field);
}

}  // namespace engine
