/*
 * Arranges the children of a layout group and decides when that has to be done again.
 * RectTransform::Sync calls EnsureLayout on the parent's group, which compares lists of floats
 * describing the layout's inputs with those of the last run and calls the subclass's Arrange if
 * they differ. Arrange can place children through SetChildAlongAxis, which writes their layout
 * fields directly. A group sits in its RectTransform's slot from Awake to OnDestroy, even while
 * disabled, but is listed with the UI system only between OnEnable and OnDisable.
 */
#include "engine/ui/LayoutGroup.h"

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// Copies the address bits instead of converting the number: a float has 24 bits of integer
// precision, so neighbouring addresses would round to one value. 0x00007F1234567890 goes in as
// 0x34567890, then 0x00007F12.
void AppendPointer(std::vector<float>& out, const void* pointer) {
    auto bits = reinterpret_cast<uintptr_t>(pointer);
    static_assert(sizeof(uintptr_t) <= 2 * sizeof(uint32_t));
    for (int k = 0; k < 2; ++k) {
        const auto part = uint32_t(bits & 0xFFFFFFFFu);
        float f;
        std::memcpy(&f, &part, sizeof(f));
        out.push_back(f);
        bits = uintptr_t(uint64_t(bits) >> 32);
    }
}

void AppendRect(std::vector<float>& out, const Rect& r) {
    out.insert(out.end(), {r.x, r.y, r.width, r.height});
}

void AppendVector(std::vector<float>& out, Vector2 v) {
    out.insert(out.end(), {v.x, v.y});
}

}  // namespace

RectTransform* LayoutGroup::rectTransform() const {
    return ComponentCast<RectTransform>(&transform());
}

void LayoutGroup::Awake() {
    if (RectTransform* rt = rectTransform()) {
        rt->layoutGroup_ = Ref<LayoutGroup>(this);
        RectTransform::MarkDriversChanged();
    }
}

void LayoutGroup::OnEnable() {
    // An empty signature never equals a built one, so the next full comparison leads to Arrange.
    lastSignature_.clear();
    World::Current().GetSystem<UISystem>().Add(*this);
}

void LayoutGroup::OnDisable() {
    World::Current().GetSystem<UISystem>().Remove(*this);
}

void LayoutGroup::OnDestroy() {
    // Clears the slot only while it still holds this group, so another group that has taken it
    // since stays registered.
    if (RectTransform* rt = rectTransform(); rt && rt->layoutGroup_ == this) {
        rt->layoutGroup_.Reset();
        RectTransform::MarkDriversChanged();
    }
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    const Transform& own = transform();
    for (int i = 0; i < own.childCount(); ++i) {
        auto* child = ComponentCast<RectTransform>(&own.GetChild(i));
        if (child && LayoutUtility::TakesPartInLayout(*child)) children.push_back(child);
    }
    return children;
}

float LayoutGroup::ChildSize(const RectTransform& child, int axis) {
    // Reads the stored rectangle without a Sync, so this is the size as last applied.
    return child.cachedRect_.Size()[axis];
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.Sync();
    // Top-left anchoring: x grows to the right, y grows downward from the top edge.
    const float anchor = axis == 0 ? 0.0f : 1.0f;
    child.anchorMin_[axis] = anchor;
    child.anchorMax_[axis] = anchor;
    if (size >= 0.0f) child.sizeDelta_[axis] = size;
    const float extent = child.sizeDelta_[axis];
    // With position 10, size 30 and pivot 0.5, y becomes -10 - 30 * 0.5 = -25, which puts the
    // child's top edge at -10.
    child.anchoredPosition_[axis] =
        axis == 0 ? position + extent * child.pivot_.x : -position - extent * (1.0f - child.pivot_.y);
    child.ApplyLayout();
}

void LayoutGroup::Signature(std::vector<float>& s) const {
    s.clear();
    const RectTransform* rt = rectTransform();
    AppendRect(s, rt->cachedRect_);
    s.insert(s.end(), {padding.left, padding.right, padding.top, padding.bottom, float(int(childAlignment))});
    AppendSettings(s);
    const Transform& own = transform();
    for (int i = 0; i < own.childCount(); ++i) {
        const auto* child = ComponentCast<const RectTransform>(&own.GetChild(i));
        if (!child) continue;
        // Goes in before the participation test, so a reordering shows even among children that
        // are left out.
        AppendPointer(s, child);
        const bool takesPart = LayoutUtility::TakesPartInLayout(*child);
        s.push_back(takesPart ? 1.0f : 0.0f);
        if (!takesPart) continue;
        AppendVector(s, child->anchorMin_);
        AppendVector(s, child->anchorMax_);
        AppendVector(s, child->pivot_);
        AppendVector(s, child->anchoredPosition_);
        AppendVector(s, child->sizeDelta_);
        for (RectTransform::Axis axis : {RectTransform::Axis::Horizontal, RectTransform::Axis::Vertical}) {
            const LayoutSizes sizes = LayoutUtility::GetSizes(*child, axis);
            s.insert(s.end(), {sizes.min, sizes.preferred, sizes.flexible});
        }
    }
}

void LayoutGroup::CheapSignature(std::vector<float>& s) const {
    s.clear();
    AppendRect(s, rectTransform()->cachedRect_);
    s.insert(s.end(), {padding.left, padding.right, padding.top, padding.bottom, float(int(childAlignment))});
    AppendSettings(s);
    LayoutUtility::AppendStructure(transform(), s);
}

void LayoutGroup::EnsureLayout() {
    if (inLayout_ || !IsAlive() || !isActiveAndEnabled()) return;
    const uint64_t pass = RectTransform::SyncPass::Current();
    if (pass != 0 && checkedInPass_ == pass && lastEpoch_ == RectTransform::LayoutEpoch()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // Arrange syncs the children, and their Sync calls EnsureLayout on this group again; the flag
    // ends that recursion.
    inLayout_ = true;
    rt->Sync();
    // The signatures are built in reused buffers: this runs for every group in every pass.
    CheapSignature(scratch_);
    if (RectTransform::LayoutEpoch() != lastEpoch_ || scratch_ != lastCheapSignature_) {
        std::swap(scratch_, lastCheapSignature_);
        Signature(scratch_);
        if (scratch_ != lastSignature_) {
            Arrange();
            // Arrange has changed child values that are part of the signature. Without recording
            // them again, the next comparison would take the group's own work for a new change.
            Signature(lastSignature_);
            CheapSignature(lastCheapSignature_);
        }
        // Read after Arrange, because every child it places moves the epoch.
        lastEpoch_ = RectTransform::LayoutEpoch();
    }
    checkedInPass_ = pass;
    inLayout_ = false;
}

}  // namespace engine
