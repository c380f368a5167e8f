/*
 * Writes the owning RectTransform's sizeDelta so that its size matches the content's minimum or
 * preferred size. The component registers itself with that RectTransform in Awake, and EnsureFit
 * repeats the work only when the layout epoch or the collected structure has changed.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Awake() {
    if (auto* rt = ComponentCast<RectTransform>(&transform())) {
        rt->fitter_ = Ref<ContentSizeFitter>(this);
        RectTransform::MarkDriversChanged();
    }
}

void ContentSizeFitter::OnEnable() {
    // Forgets the last fitted epoch, so the next EnsureFit gets past both early returns.
    lastEpoch_ = ~uint64_t(0);
    RectTransform::MarkLayoutChanged();
}

void ContentSizeFitter::OnDisable() {
    RectTransform::MarkLayoutChanged();
}

void ContentSizeFitter::OnDestroy() {
    if (auto* rt = ComponentCast<RectTransform>(&transform()); rt && rt->fitter_ == this) {
        rt->fitter_.Reset();
        RectTransform::MarkDriversChanged();
    }
}

void ContentSizeFitter::EnsureFit() {
    if (fitting_ || !IsAlive() || !isActiveAndEnabled()) return;
    const uint64_t pass = RectTransform::SyncPass::Current();
    // Pass 0 never takes this shortcut.
    if (pass != 0 && checkedInPass_ == pass && lastEpoch_ == RectTransform::LayoutEpoch()) return;
    auto* rt = ComponentCast<RectTransform>(&transform());
    if (!rt) return;
    checkedInPass_ = pass;
    std::vector<float> structure{float(int(horizontalFit)), float(int(verticalFit))};
    LayoutUtility::AppendStructure(*rt, structure);
    if (RectTransform::LayoutEpoch() == lastEpoch_ && structure == lastStructure_) return;
    // Makes a nested call return at once.
    fitting_ = true;
    for (int axis = 0; axis < 2; ++axis) {
        const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained) continue;
        const LayoutSizes sizes = LayoutUtility::GetSizes(*rt, RectTransform::Axis(axis));
        const float wanted = mode == FitMode::MinSize ? sizes.min : sizes.preferred;
        if (rt->cachedRect_.Size()[axis] == wanted) continue;
        // The anchors already supply part of the size: for 300 wanted, a 400 parent and anchors 0
        // to 0.5, the delta is 300 - 200 = 100.
        rt->sizeDelta_[axis] =
            wanted - rt->ParentRectRaw().Size()[axis] * (rt->anchorMax_[axis] - rt->anchorMin_[axis]);
        // Applied before the vertical axis is measured.
        rt->ApplyLayout();
    }
    lastStructure_ = std::move(structure);
    // Read after the fit, so epochs advanced by it do not cause another.
    lastEpoch_ = RectTransform::LayoutEpoch();
    fitting_ = false;
}

}  // namespace engine
