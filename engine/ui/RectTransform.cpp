/*
 * Keeps a rectangle's anchors, pivot, anchored position and size delta in step with its local
 * position. Sync pulls changes from above: it updates the ancestors first, then runs the canvas,
 * fitter and layout group that drive the element. ApplyLayout pushes changes down: it derives the
 * local position and rectangle from the stored values and goes on to the children if the rectangle
 * changed. OnTransformChanged works the other way, deriving the anchored position from a local
 * position set from outside. The static counters let caches elsewhere notice such changes.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

RectTransform::~RectTransform() = default;

RectTransform* RectTransform::parentRect() const {
    return ComponentCast<RectTransform>(parent());
}

// ---- derived values ----------------------------------------------------------------------------

Rect RectTransform::ParentRectRaw() const {
    // Reads the parent's stored rectangle without syncing it, so ApplyLayout can run down the tree
    // without climbing back up. Callers sync the parent first where it may be out of date.
    if (const RectTransform* p = parentRect()) return p->cachedRect_;
    return Rect{};
}

// With anchors at 0 and 1, a parent 200 wide and a size delta of -20, the width is 1 * 200 - 20 =
// 180; a pivot of 0.5 then puts the left edge at -90.
Rect RectTransform::ComputeRect(const Rect& parentRect) const {
    const Vector2 size = (anchorMax_ - anchorMin_) * parentRect.Size() + sizeDelta_;
    const Vector2 min = -pivot_ * size;
    return Rect{min.x, min.y, size.x, size.y};
}

// The pivot picks the point between the anchors. For a parent from -100 to 100, anchors 0.25 and
// 0.75 give x = -50 with pivot 0 and x = 0 with pivot 0.5.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parentRect.Min() + anchor * parentRect.Size();
}

// ---- keeping things consistent -----------------------------------------------------------------

RectTransform::SyncPass::SyncPass() {
    // A nested pass joins the open one and leaves its number alone, so only the outermost
    // destructor closes it.
    if (current_ != 0) return;
    outermost_ = true;
    current_ = next_++;
}

RectTransform::SyncPass::~SyncPass() {
    if (outermost_) current_ = 0;
}

void RectTransform::Sync() const {
    const uint64_t pass = SyncPass::Current();
    // Within a pass, changes after the first visit reach this element through ApplyLayout.
    if (pass != 0 && syncedInPass_ == pass) return;
    auto* self = const_cast<RectTransform*>(this);
    RectTransform* p = parentRect();
    // The parent goes first, because its rectangle is an input to everything below, including this
    // element's fitter and the parent's layout group.
    if (p) p->Sync();
    if (Canvas* canvas = drivingCanvas_.Get()) canvas->ApplyRootLayout();
    if (ContentSizeFitter* fitter = fitter_.Get()) fitter->EnsureFit();
    if (p) {
        if (LayoutGroup* group = p->layoutGroup_.Get()) group->EnsureLayout();
    }
    // Catches a new parent or a parent rectangle that differs from the one this element was last
    // placed in.
    if (basis_ != Basis{parent(), ParentRectRaw()}) self->ApplyLayout();
    syncedInPass_ = pass;
}

bool RectTransform::IsDriven() const {
    if (drivingCanvas_ || fitter_) return true;
    const RectTransform* p = parentRect();
    return p && p->layoutGroup_;
}

void RectTransform::ApplyLayout() {
    // Moves the epoch even if the results below turn out equal, since a stored input such as an
    // anchor may have changed.
    MarkLayoutChanged();
    const Rect parentRect = ParentRectRaw();
    SetBasis(Basis{parent(), parentRect});
    const Vector3 current = localPosition();
    const Vector3 wanted(AnchorReference(parentRect) + anchoredPosition_, current.z);
    if (wanted != current) {
        // Keeps OnTransformChanged from treating this write as a move from outside and deriving
        // the anchored position from it.
        applying_ = true;
        SetLocalPosition(wanted);
        applying_ = false;
    }
    lastLocalPosition_ = localPosition();
    const Rect own = ComputeRect(parentRect);
    // A move alone leaves the children's local values valid, so the walk down stops where the
    // rectangle stays the same.
    if (own != cachedRect_) {
        cachedRect_ = own;
        ++rectEpoch_;
        ApplyToChildren();
    }
}

void RectTransform::SetBasis(const Basis& basis) {
    if (basis_ == basis) return;
    basis_ = basis;
    ++rectEpoch_;
}

void RectTransform::ApplyToChildren() {
    for (int i = 0; i < childCount(); ++i) {
        if (auto* child = ComponentCast<RectTransform>(&GetChild(i))) child->ApplyLayout();
    }
}

void RectTransform::OnTransformChanged() {
    if (applying_) return;
    MarkLayoutChanged();
    if (RectTransform* p = parentRect()) p->Sync();
    // Has to be read before SetBasis below replaces the remembered parent.
    const bool reparented = basis_.parent != parent();
    if (reparented && localPosition() == lastLocalPosition_) {
        // Moved under another parent keeping its local values: the layout values are kept and
        // the position follows the new parent's rectangle.
        ApplyLayout();
        return;
    }
    const Rect parentRect = ParentRectRaw();
    SetBasis(Basis{parent(), parentRect});
    // The inverse of ApplyLayout: with the reference point at -50, a local x of 30 gives an
    // anchored x of 80.
    anchoredPosition_ = Vector2(localPosition()) - AnchorReference(parentRect);
    lastLocalPosition_ = localPosition();
    // With anchors apart, the size follows the parent, so a new parent can change the rectangle
    // here too.
    const Rect own = ComputeRect(parentRect);
    if (own != cachedRect_) {
        cachedRect_ = own;
        ++rectEpoch_;
        ApplyToChildren();
    }
}

// ---- properties --------------------------------------------------------------------------------

Vector2 RectTransform::anchorMin() const {
    Sync();
    return anchorMin_;
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    // ApplyLayout uses the parent's stored rectangle, so that must be current before the new value
    // is applied. The other setters follow the same order: Sync, write, ApplyLayout.
    Sync();
    anchorMin_ = anchor;
    ApplyLayout();
}

Vector2 RectTransform::anchorMax() const {
    Sync();
    return anchorMax_;
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    Sync();
    anchorMax_ = anchor;
    ApplyLayout();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyLayout();
}

Vector2 RectTransform::pivot() const {
    Sync();
    return pivot_;
}

// The anchored position is kept, so the rectangle shifts around the pivot: with meeting anchors
// and a width of 100, going from pivot 0.5 to 0 moves it 50 to the right.
void RectTransform::SetPivot(Vector2 pivot) {
    Sync();
    pivot_ = pivot;
    ApplyLayout();
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Sync();
    anchoredPosition_ = position;
    ApplyLayout();
}

Vector3 RectTransform::anchoredPosition3D() const {
    Sync();
    return Vector3(anchoredPosition_, localPosition().z);
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    Sync();
    anchoredPosition_ = Vector2(position);
    Vector3 local = localPosition();
    if (local.z != position.z) {
        local.z = position.z;
        // Without the flag, OnTransformChanged would recompute the anchored position from the old
        // x and y and lose the one just stored. ApplyLayout then sets x and y and keeps this z.
        applying_ = true;
        SetLocalPosition(local);
        applying_ = false;
    }
    ApplyLayout();
}

Vector2 RectTransform::sizeDelta() const {
    Sync();
    return sizeDelta_;
}

void RectTransform::SetSizeDelta(Vector2 size) {
    Sync();
    sizeDelta_ = size;
    ApplyLayout();
}

Vector2 RectTransform::offsetMin() const {
    Sync();
    return anchoredPosition_ - sizeDelta_ * pivot_;
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    Sync();
    // Moves one corner and leaves the opposite one. With pivot 0.5, size 100 and position 0,
    // changing the offset from -50 to -30 gives size 80 and position 10, so the upper offset stays
    // 10 + 40 = 50.
    const Vector2 change = offset - (anchoredPosition_ - sizeDelta_ * pivot_);
    sizeDelta_ -= change;
    anchoredPosition_ += change * (Vector2(1.0f) - pivot_);
    ApplyLayout();
}

Vector2 RectTransform::offsetMax() const {
    Sync();
    return anchoredPosition_ + sizeDelta_ * (Vector2(1.0f) - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    Sync();
    const Vector2 change = offset - (anchoredPosition_ + sizeDelta_ * (Vector2(1.0f) - pivot_));
    sizeDelta_ += change;
    // Only the pivot's share of the growth moves the position, which holds the lower-left corner
    // still.
    anchoredPosition_ += change * pivot_;
    ApplyLayout();
}

Rect RectTransform::rect() const {
    Sync();
    return cachedRect_;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.XMin(), r.YMin(), 0.0f), Vector3(r.XMin(), r.YMax(), 0.0f),
            Vector3(r.XMax(), r.YMax(), 0.0f), Vector3(r.XMax(), r.YMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // Also syncs, so the cached rectangle compared below is current.
    std::array<Vector3, 4> corners = GetLocalCorners();
    // The same points as last time while neither the rectangle nor a transform above moved.
    if (worldCornersKnown_ && worldCornersRect_ == cachedRect_ && UnchangedSince(worldCornersStamp_)) {
        return worldCorners_;
    }
    for (Vector3& corner : corners) corner = TransformPoint(corner);
    worldCorners_ = corners;
    worldCornersRect_ = cachedRect_;
    worldCornersStamp_ = ChangeClock();
    worldCornersKnown_ = true;
    return corners;
}

Rect RectTransform::GetScreenRect() const {
    std::array<Vector3, 4> corners = GetWorldCorners();
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (canvas && canvas->rootCanvas()->renderMode == RenderMode::WorldSpace) {
        const Camera* camera = canvas->EventCamera();
        if (!camera) return Rect{};
        for (Vector3& corner : corners) corner = camera->WorldToScreenPoint(corner);
    }
    // Starting from opposite extremes lets the first corner replace both. A rotated element yields
    // its bounding box, which is larger than the element itself.
    Vector2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : corners) {
        min = glm::min(min, Vector2(corner));
        max = glm::max(max, Vector2(corner));
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Sync();
    const int i = int(axis);
    // In a parent 400 wide, anchors 0.25 and 0.75 span 200, so a size of 150 needs a delta of -50.
    sizeDelta_[i] = size - ParentRectRaw().Size()[i] * (anchorMax_[i] - anchorMin_[i]);
    ApplyLayout();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Sync();
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    anchorMin_[i] = anchor;
    anchorMax_[i] = anchor;
    sizeDelta_[i] = size;
    // For the right edge with inset 10, size 50 and pivot 0.5, the position is -10 - 25 = -35, so
    // the element's right side lies 10 inside the parent. The other axis is untouched.
    anchoredPosition_[i] = fromEnd ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
    ApplyLayout();
}

}  // namespace engine
