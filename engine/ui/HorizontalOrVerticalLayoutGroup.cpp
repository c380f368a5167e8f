/*
 * Measures and places children in one line, with the same code serving rows and columns through an
 * axis index (0 horizontal, 1 vertical). ChildSizes gives each child's minimum, preferred and
 * flexible size; CalculateSizes combines them into the group's own sizes, and ArrangeAlong uses
 * both to hand out the space the group really has. Measuring and placing must go on sharing
 * ChildSizes, or the slots would no longer add up to the measured total.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

float AxisPadding(const RectOffset& padding, int axis) {
    return axis == 0 ? padding.horizontal() : padding.vertical();
}
float LeadingPadding(const RectOffset& padding, int axis) {
    return axis == 0 ? padding.left : padding.top;
}
float Alignment(TextAnchor anchor, int axis) {
    return axis == 0 ? HorizontalFraction(anchor) : VerticalFractionFromTop(anchor);
}

}  // namespace

void HorizontalOrVerticalLayoutGroup::AppendSettings(std::vector<float>& s) const {
    s.insert(s.end(),
             {spacing, float(childForceExpandWidth), float(childForceExpandHeight), float(childControlWidth),
              float(childControlHeight), float(reverseArrangement), float(vertical_)});
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes sizes;
    if (control) {
        sizes = LayoutUtility::GetSizes(child, RectTransform::Axis(axis));
    } else {
        // With minimum equal to preferred, the slot of an uncontrolled child never becomes smaller
        // than the child.
        sizes.min = sizes.preferred = ChildSize(child, axis);
    }
    // Forced expansion gives a child without a flexible size a share of 1; a child that asks for 3
    // keeps 3.
    if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateSizes(RectTransform::Axis axisEnum) const {
    const int axis = int(axisEnum);
    const bool alongMain = axis == (vertical_ ? 1 : 0);
    const float pad = AxisPadding(padding, axis);
    LayoutSizes total{pad, pad, 0.0f};
    const std::vector<RectTransform*> children = LayoutChildren();
    for (const RectTransform* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        if (alongMain) {
            total.min += sizes.min + spacing;
            total.preferred += sizes.preferred + spacing;
            total.flexible += sizes.flexible;
        } else {
            total.min = std::max(total.min, sizes.min + pad);
            total.preferred = std::max(total.preferred, sizes.preferred + pad);
            total.flexible = std::max(total.flexible, sizes.flexible);
        }
    }
    // The loop adds spacing after each child, so one too many is taken off. Three children of 20
    // with spacing 5 and no padding give 75 - 5 = 70. Without children there is nothing to take
    // off.
    if (alongMain && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    ArrangeAlong(0);
    ArrangeAlong(1);
}

void HorizontalOrVerticalLayoutGroup::ArrangeAlong(int axis) {
    const float size = rectTransform()->rect().Size()[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool alongMain = axis == (vertical_ ? 1 : 0);
    const float alignment = Alignment(childAlignment, axis);
    const float inner = size - AxisPadding(padding, axis);
    std::vector<RectTransform*> children = LayoutChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());

    if (!alongMain) {
        for (RectTransform* child : children) {
            const LayoutSizes sizes = ChildSizes(*child, axis);
            // For size 120 with padding 10 on each side, inner is 100. A child with minimum 30,
            // preferred 60 and no flexible size gets 60; centred, it starts at 10 + 40 * 0.5 = 30.
            const float required =
                Mathf::Clamp(inner, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
            const float start = LeadingPadding(padding, axis) + (inner - required) * alignment;
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                SetChildAlongAxis(*child, axis, start + (required - ChildSize(*child, axis)) * alignment);
            }
        }
        return;
    }

    const LayoutSizes total = CalculateSizes(RectTransform::Axis(axis));
    float position = LeadingPadding(padding, axis);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        // Spare room either moves the whole line by the alignment or is shared out by flexible
        // size, not both. A surplus of 60 over flexible sizes 1 and 2 gives 20 and 40.
        if (total.flexible == 0.0f) {
            position += surplus * alignment;
        } else {
            flexibleMultiplier = surplus / total.flexible;
        }
    }
    float minToPreferred = 0.0f;
    // Equal totals would divide by zero. Example: two children with minimum 20 and preferred 60,
    // spacing 10, size 100. The totals are 50 and 130, the fraction is 50 / 80 = 0.625, each child
    // gets 45, and 45 + 10 + 45 fills the 100.
    if (total.min != total.preferred)
        minToPreferred = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));

    for (RectTransform* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        const float childSize = Mathf::LerpUnclamped(sizes.min, sizes.preferred, minToPreferred) +
                                sizes.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            // An uncontrolled child keeps its size and is aligned inside its slot; the next
            // position still advances by the whole slot.
            SetChildAlongAxis(*child, axis, position + (childSize - ChildSize(*child, axis)) * alignment);
        }
        position += childSize + spacing;
    }
}

}  // namespace engine
