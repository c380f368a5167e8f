#pragma once
// Sizes its own rectangle to its content's minimum or preferred size (from the layout group,
// image or LayoutElement on the same object), per axis, keeping the anchors.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Applies the fit now if the content's size changed.
    void EnsureFit();

private:
    bool fitting_ = false;
    std::vector<float> lastStructure_;
    uint64_t lastEpoch_ = ~uint64_t(0);
    uint64_t checkedInPass_ = 0;
};

}  // namespace engine
