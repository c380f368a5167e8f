#pragma once
// Overrides the sizes a layout group reads for this element. A negative value leaves that size
// to the element's own content.

#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The parent's layout group skips this element.
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore);
    float minWidth() const { return minWidth_; }
    void SetMinWidth(float width);
    float minHeight() const { return minHeight_; }
    void SetMinHeight(float height);
    float preferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float width);
    float preferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float height);
    float flexibleWidth() const { return flexibleWidth_; }
    void SetFlexibleWidth(float width);
    float flexibleHeight() const { return flexibleHeight_; }
    void SetFlexibleHeight(float height);

private:
    void Set(float& field, float value);

    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
};

}  // namespace engine
