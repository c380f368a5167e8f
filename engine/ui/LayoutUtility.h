#pragma once
// The sizes layout reads from an element along one axis: from its layout group (computed from
// its children), its image's sprite, and any LayoutElement on it, which wins where set.

#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;  // never below min
    float flexible = 0.0f;

    friend bool operator==(const LayoutSizes&, const LayoutSizes&) = default;
};

class LayoutUtility {
public:
    static LayoutSizes GetSizes(const RectTransform& element, RectTransform::Axis axis);
    // Active in the hierarchy and not marked ignoreLayout by an enabled LayoutElement.
    static bool TakesPartInLayout(const RectTransform& element);
    // What RectTransform::LayoutEpoch cannot see: the children of `parent` (and of nested layout
    // groups), their order and their active flags. Cheap; no component lookups.
    static void AppendStructure(const Transform& parent, std::vector<float>& out);
};

}  // namespace engine
