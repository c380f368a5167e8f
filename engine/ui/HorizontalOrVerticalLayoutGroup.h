#pragma once
// Children in a row or a column, with spacing between them. Along the main axis the children
// get their preferred sizes (shrinking toward their minimum when space is short, growing by
// their flexible share when there is spare room); across it they fill the space or keep their
// preferred size. Without child control a child keeps its own size and is only placed.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;

    LayoutSizes CalculateSizes(RectTransform::Axis axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void Arrange() override;
    void AppendSettings(std::vector<float>& signature) const override;

private:
    LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
    void ArrangeAlong(int axis);
    bool vertical_;
};

}  // namespace engine
