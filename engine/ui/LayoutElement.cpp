/*
 * Holds a child's layout wishes and reports each real change through
 * RectTransform::MarkLayoutChanged, as enabling and disabling do. The size setters go through Set,
 * so a new one should too.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::OnEnable() {
    RectTransform::MarkLayoutChanged();
}

void LayoutElement::OnDisable() {
    RectTransform::MarkLayoutChanged();
}

void LayoutElement::Set(float& field, float value) {
    // Writing the same value again, for instance every frame, must not cause another layout.
    if (field == value) return;
    field = value;
    RectTransform::MarkLayoutChanged();
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (ignoreLayout_ == ignore) return;
    ignoreLayout_ = ignore;
    RectTransform::MarkLayoutChanged();
}

void LayoutElement::SetMinWidth(float width) {
    Set(minWidth_, width);
}
void LayoutElement::SetMinHeight(float height) {
    Set(minHeight_, height);
}
void LayoutElement::SetPreferredWidth(float width) {
    Set(preferredWidth_, width);
}
void LayoutElement::SetPreferredHeight(float height) {
    Set(preferredHeight_, height);
}
void LayoutElement::SetFlexibleWidth(float width) {
    Set(flexibleWidth_, width);
}
void LayoutElement::SetFlexibleHeight(float height) {
    Set(flexibleHeight_, height);
}

}  // namespace engine
