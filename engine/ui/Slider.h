#pragma once
// A value between a minimum and a maximum, shown by a fill rectangle and a handle, and set by
// pressing or dragging along it. The value is always clamped (and rounded with wholeNumbers).

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Stretched from the start to the value inside its parent (or, for a filled Image, filled).
    Ref<RectTransform> fillRect;
    // Anchored at the value inside its parent, which is the area a pointer drags over.
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    void Awake() override;
    void OnEnable() override;

    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);
    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    float value() const { return value_; }
    // Clamps (and rounds); raises onValueChanged when the value changes. NaN is ignored.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    // Moves the fill and the handle to the current value.
    void UpdateVisuals();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateDrag(const PointerEventData& eventData);
    bool MayDrag() const { return isActiveAndEnabled() && IsInteractable(); }

    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

}  // namespace engine
