#pragma once
// A viewport that a drag scrolls its content through. Content bounds are measured in the
// viewport's space; content smaller than the viewport sits at its pivot's side. Elastic content
// stretches past its edges while dragged and springs back; inertia keeps it moving after a fling.
// Disabling the component stops scrolling.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    // The visible area; its own rectangle when empty.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept per second
    // Raised with the normalised position whenever the content moved.
    Event<Vector2> onValueChanged;

    void LateUpdate() override;
    void OnDisable() override;

    bool isDragging() const { return dragging_; }
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2(0.0f); }

    // 0 at the left or bottom end of the content, 1 at the right or top end.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    struct Bounds {
        Vector2 min{0.0f, 0.0f};
        Vector2 max{0.0f, 0.0f};
        Vector2 size() const { return max - min; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };

    RectTransform* ViewRect() const;
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    bool LocalPointInView(const PointerEventData& eventData, Vector2& local) const;

    mutable Bounds viewBounds_;
    mutable Bounds contentBounds_;
    Vector2 pointerStartLocal_{0.0f, 0.0f};
    Vector2 contentStartPosition_{0.0f, 0.0f};
    Vector2 velocity_{0.0f, 0.0f};
    Vector2 previousPosition_{0.0f, 0.0f};
    Bounds previousViewBounds_;
    Bounds previousContentBounds_;
    bool dragging_ = false;
    bool hasPrevious_ = false;
};

}  // namespace engine
