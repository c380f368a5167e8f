/*
 * Answers what a layout group asks about an element: its sizes along an axis, whether it counts at
 * all, and how the tree below is built. GetSizes and LayoutGroup::CalculateSizes can call each
 * other down nested groups, so a size may depend on a whole subtree.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SpriteRegistry.h"

namespace engine {

LayoutSizes LayoutUtility::GetSizes(const RectTransform& element, RectTransform::Axis axis) {
    const int i = int(axis);
    LayoutSizes sizes;
    const GameObject& object = element.gameObject();
    if (const LayoutGroup* group = object.GetComponent<LayoutGroup>(); group && group->enabled()) {
        // An enabled group takes the place of the image, whose sprite size is then not read.
        sizes = group->CalculateSizes(axis);
    } else if (const Image* image = object.GetComponent<Image>(); image && image->enabled()) {
        if (const SpriteInfo* info = image->sprite().Info()) sizes.preferred = float(info->size[i]);
    }
    for (const auto& component : object.Components()) {
        const auto* le = ComponentCast<const LayoutElement>(component.get());
        if (!le || !le->enabled()) continue;
        const float min = i == 0 ? le->minWidth() : le->minHeight();
        const float preferred = i == 0 ? le->preferredWidth() : le->preferredHeight();
        const float flexible = i == 0 ? le->flexibleWidth() : le->flexibleHeight();
        // Zero counts as set. With several enabled LayoutElements, the last one in component order
        // that sets a value wins.
        if (min >= 0.0f) sizes.min = min;
        if (preferred >= 0.0f) sizes.preferred = preferred;
        if (flexible >= 0.0f) sizes.flexible = flexible;
    }
    // Done after the overrides: a sprite 64 wide with a minimum width of 120 ends with a preferred
    // width of 120.
    sizes.preferred = std::max(sizes.min, sizes.preferred);
    return sizes;
}

void LayoutUtility::AppendStructure(const Transform& parent, std::vector<float>& out) {
    // The count marks where each level starts in the flat list. Two children without groups give 1
    // + 2 * 3 = 7 floats.
    out.push_back(float(parent.childCount()));
    for (int i = 0; i < parent.childCount(); ++i) {
        const Transform& child = parent.GetChild(i);
        auto bits = reinterpret_cast<uintptr_t>(&child);
        for (int k = 0; k < 2; ++k) {
            const auto part = uint32_t(uint64_t(bits) & 0xFFFFFFFFu);
            float f;
            std::memcpy(&f, &part, sizeof(f));
            out.push_back(f);
            bits = uintptr_t(uint64_t(bits) >> 32);
        }
        out.push_back(child.gameObject().activeSelf() ? 1.0f : 0.0f);
        const auto* rt = ComponentCast<const RectTransform>(&child);
        // Descends only where a group is registered, since that child's own sizes can depend on
        // its children.
        if (rt && rt->layoutGroup_) AppendStructure(child, out);
    }
}

bool LayoutUtility::TakesPartInLayout(const RectTransform& element) {
    const GameObject& object = element.gameObject();
    if (!object.activeInHierarchy()) return false;
    for (const auto& component : object.Components()) {
        const auto* le = ComponentCast<const LayoutElement>(component.get());
        if (le && le->enabled() && le->ignoreLayout()) return false;
    }
    return true;
}

}  // namespace engine
