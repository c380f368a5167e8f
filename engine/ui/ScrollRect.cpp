/*
 * Moves a content rectangle behind a view rectangle as a pointer drags it, then lets it coast or
 * spring back. UpdateBounds measures both rectangles in the view's space into mutable caches, and
 * CalculateOffset works from those caches, so they must be fresh before it is called. OnBeginDrag
 * records where pointer and content started, OnDrag places the content from that record, and
 * LateUpdate builds up a velocity during the drag and spends it afterwards. LateUpdate also
 * compares position and bounds with the last recorded ones to decide whether to raise
 * onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

constexpr float STOP_SPEED = 1.0f;  // canvas units per second

// How far content follows a pull past its edge: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // Keeps the sign of the pull and stays below viewSize in magnitude. With a view of 200, a pull
    // of 100 gives (1 - 1 / 1.275) * 200, about 43.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

// One step of a critically damped spring. The velocity is read and written back, so the caller has
// to carry it from frame to frame. The polynomial in decay approximates exp(-x), which keeps long
// frames from blowing up.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // A step that would pass the target lands on it instead, so the spring does not swing to the
    // other side.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* view = viewport.Get()) return view;
    return ComponentCast<RectTransform>(&transform());
}

void ScrollRect::UpdateBounds() const {
    RectTransform* view = ViewRect();
    if (!view) return;
    const Rect viewRect = view->rect();
    viewBounds_ = Bounds{viewRect.Min(), viewRect.Max()};
    const RectTransform* c = content.Get();
    if (!c) {
        contentBounds_ = viewBounds_;
        return;
    }
    // The inverted extremes make the first corner replace both. All corners are measured because
    // the content may be rotated or scaled relative to the view.
    Vector2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : c->GetWorldCorners()) {
        const Vector2 local(view->InverseTransformPoint(corner));
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    // Content smaller than the view behaves as if it filled it, from its pivot's side.
    const Vector2 pivot = c->pivot();
    // A view 200 wide with content 120 wide leaves an excess of 80: pivot 0 adds it all on the
    // right, pivot 0.5 adds 40 on each side.
    const Vector2 excess = viewBounds_.size() - (max - min);
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0.0f) {
            min[axis] -= excess[axis] * pivot[axis];
            max[axis] += excess[axis] * (1.0f - pivot[axis]);
        }
    }
    contentBounds_ = Bounds{min, max};
}

// Gives the correction that closes a gap between content and view edges once the content has moved
// by delta. With a view of 0 to 200 and content of -50 to 450, a delta of 80 puts the left edge at
// 30, so offset.x is -30. UpdateBounds makes the content at least as large as the view, so one
// side per axis is enough to correct.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    const Vector2 min = contentBounds_.min + delta;
    const Vector2 max = contentBounds_.max + delta;
    if (horizontal) {
        if (min.x > viewBounds_.min.x) {
            offset.x = viewBounds_.min.x - min.x;
        } else if (max.x < viewBounds_.max.x) {
            offset.x = viewBounds_.max.x - max.x;
        }
    }
    if (vertical) {
        if (max.y < viewBounds_.max.y) {
            offset.y = viewBounds_.max.y - max.y;
        } else if (min.y > viewBounds_.min.y) {
            offset.y = viewBounds_.min.y - min.y;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    // An axis that does not scroll keeps its present coordinate, whatever the caller worked out
    // for it.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

bool ScrollRect::LocalPointInView(const PointerEventData& eventData, Vector2& local) const {
    const RectTransform* view = ViewRect();
    if (!view) return false;
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *view, eventData.position, canvas ? canvas->EventCamera() : nullptr, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = Vector2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    if (!LocalPointInView(eventData, pointerStartLocal_)) return;
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!LocalPointInView(eventData, local)) return;
    UpdateBounds();
    // Measured from the drag's start rather than added up per event, so rounding and edge
    // corrections do not accumulate.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The cached bounds belong to the content's current position, so the offset is asked for the
    // difference from there, not for the absolute position.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            // The position is at the edge by now; subtracting the damped offset lets it out again.
            // A pull 100 too far has offset -100 and, in a view of 200, ends about 43 past the
            // edge.
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewBounds_.size()[axis]);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity is kept, so LateUpdate can carry the fling on.
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2(0.0f);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2(0.0f));
    if (!dragging_ && dt > 0.0f && (offset != Vector2(0.0f) || velocity_ != Vector2(0.0f))) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                // The target is recomputed each frame from the remaining offset, so the spring
                // follows bounds that change meanwhile.
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                if (std::fabs(speed) < STOP_SPEED) speed = 0.0f;
                velocity_[axis] = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135,
                // half a second keeps about 37 percent of the speed.
                velocity_[axis] *= std::pow(Mathf::Clamp01(decelerationRate), dt);
                if (std::fabs(velocity_[axis]) < STOP_SPEED) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        const Vector2 newVelocity = (c->anchoredPosition() - previousPosition_) / dt;
        // Blending evens out jerky pointer movement: a frame of 0.02 s takes over 20 percent of
        // the new velocity, one of 0.1 s or longer all of it.
        velocity_ = glm::mix(velocity_, newVelocity, Mathf::Clamp01(dt * 10.0f));
    }
    const Vector2 position = c->anchoredPosition();
    if (!hasPrevious_ || position != previousPosition_ || viewBounds_ != previousViewBounds_ ||
        contentBounds_ != previousContentBounds_) {
        // The first pass only records a baseline. The state is stored before raising, so content
        // moved by a handler shows up as a change in the next LateUpdate.
        const bool notify = hasPrevious_;
        previousPosition_ = position;
        previousViewBounds_ = viewBounds_;
        previousContentBounds_ = contentBounds_;
        hasPrevious_ = true;
        if (notify) onValueChanged.Raise(normalizedPosition());
    }
}

Vector2 ScrollRect::normalizedPosition() const {
    return {NormalizedPosition(0), NormalizedPosition(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

float ScrollRect::NormalizedPosition(int axis) const {
    UpdateBounds();
    const float contentSize = contentBounds_.size()[axis];
    const float viewSize = viewBounds_.size()[axis];
    // With nothing hidden the division below would be by zero or meaningless, so the answer is
    // simply one end or the other.
    if (contentSize <= viewSize) return viewBounds_.min[axis] > contentBounds_.min[axis] ? 1.0f : 0.0f;
    return (viewBounds_.min[axis] - contentBounds_.min[axis]) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c || std::isnan(value)) return;
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // With 300 units hidden, value 0 lines up the lower edges and value 1 puts the content's lower
    // edge 300 below the view's, which lines up the upper ones.
    const float wantedMin = viewBounds_.min[axis] - value * hidden;
    Vector2 position = c->anchoredPosition();
    const float moved = wantedMin - contentBounds_.min[axis];
    if (std::fabs(moved) > 0.01f) {
        position[axis] += moved;
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
    // Cleared even when the content was already in place, so that leftover inertia does not carry
    // it away from the requested position.
    velocity_[axis] = 0.0f;
}

}  // namespace engine
