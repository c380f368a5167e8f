#pragma once
// Base of the components that place and size their children. The layout runs whenever it is
// read and its inputs changed (its own rectangle, its settings, the children, their active
// state, their layout sizes and layout values), and once per frame in the UI system's passes.
// Children are anchored to the group's top-left corner.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Lays the children out now if anything they depend on changed.
    void EnsureLayout();
    // The group's own sizes along an axis, from its children (padding included).
    virtual LayoutSizes CalculateSizes(RectTransform::Axis axis) const = 0;

    RectTransform* rectTransform() const;

protected:
    // The children that take part, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    virtual void Arrange() = 0;
    // The subclass's settings, for change detection.
    virtual void AppendSettings(std::vector<float>& signature) const = 0;

    // Places a child along an axis, `position` measured from the left or top edge inward; with
    // `size` below zero the child keeps its size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size = -1.0f);
    static float ChildSize(const RectTransform& child, int axis);

private:
    // Everything the layout reads, in full (costly) and the part the layout epoch misses (cheap).
    void Signature(std::vector<float>& out) const;
    void CheapSignature(std::vector<float>& out) const;

    std::vector<float> lastSignature_;
    std::vector<float> lastCheapSignature_;
    std::vector<float> scratch_;
    uint64_t lastEpoch_ = ~uint64_t(0);
    uint64_t checkedInPass_ = 0;
    bool inLayout_ = false;
};

}  // namespace engine
