/*
 * Keeps a value within a range and mirrors it in the anchors of a fill and a handle. Changes of
 * value go through Set, which clamps, stores, redraws and then notifies. A pointer takes the
 * opposite path: UpdateDrag turns its position into a fraction of the drag area, which becomes a
 * value and reaches Set again.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

int AxisOf(Slider::Direction direction) {
    return direction == Slider::Direction::LeftToRight || direction == Slider::Direction::RightToLeft ? 0 : 1;
}

bool IsReversed(Slider::Direction direction) {
    return direction == Slider::Direction::RightToLeft || direction == Slider::Direction::TopToBottom;
}

}  // namespace

void Slider::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Fits the stored value to the current limits without telling listeners.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    if (std::isnan(value)) return;
    minValue_ = value;
    Set(value_, true);
    // Needed even when the value stays the same, because its fraction changes with the limits: 5
    // is halfway in 0 to 10 but a quarter of the way in 0 to 20.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (std::isnan(value)) return;
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    // Sorted, so the minimum may be greater than the maximum.
    const float low = std::min(minValue_, maxValue_), high = std::max(minValue_, maxValue_);
    float clamped = Mathf::Clamp(value, low, high);
    // Rounding can leave the range, so the result is held to the whole numbers inside it: 3.6 with
    // a maximum of 3.6 rounds to 4 and comes back to 3.
    if (wholeNumbers_) clamped = Mathf::Clamp(std::round(clamped), std::ceil(low), std::floor(high));
    return clamped;
}

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) return;
    const float clamped = ClampValue(value);
    // An unchanged value raises nothing, which also ends the loop when a listener sets the same
    // value again.
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Raise(value_);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    if (minValue_ == maxValue_) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float normalized) {
    if (std::isnan(normalized)) return;
    SetValue(Mathf::Lerp(minValue_, maxValue_, normalized));
}

void Slider::UpdateVisuals() {
    const int axis = AxisOf(direction_);
    const bool reversed = IsReversed(direction_);
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 anchorMin(0.0f), anchorMax(1.0f);
        Image* image = fill->gameObject().GetComponent<Image>();
        if (image && image->type == Image::Type::Filled) {
            // A filled image does its own cutting, so its rectangle stays stretched over the whole
            // parent.
            image->SetFillAmount(n);
        } else if (reversed) {
            // At 0.25 the fill spans 0.75 to 1 when reversed, and 0 to 0.25 otherwise.
            anchorMin[axis] = 1.0f - n;
        } else {
            anchorMax[axis] = n;
        }
        fill->SetAnchors(anchorMin, anchorMax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 anchorMin(0.0f), anchorMax(1.0f);
        // Equal anchors pin the handle to a point along the axis, while it stays stretched across
        // it.
        anchorMin[axis] = anchorMax[axis] = reversed ? 1.0f - n : n;
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = nullptr;
    if (RectTransform* handle = handleRect.Get()) area = handle->parentRect();
    if (!area) {
        if (RectTransform* fill = fillRect.Get()) area = fill->parentRect();
    }
    if (!area) return;
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, camera, local))
        return;
    const int axis = AxisOf(direction_);
    const Rect rect = area->rect();
    if (rect.Size()[axis] <= 0.0f) return;
    // In an area from -100 to 100, a pointer at 50 gives 0.75, or 0.25 once reversed. Past either
    // end it holds the end value.
    float n = Mathf::Clamp01((local[axis] - rect.Min()[axis]) / rect.Size()[axis]);
    if (IsReversed(direction_)) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    // The value jumps to the pressed point without waiting for a drag.
    if (MayDrag()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (MayDrag()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Lets the handle follow the smallest movement.
    eventData.useDragThreshold = false;
}

}  // namespace engine
