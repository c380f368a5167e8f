#pragma once
// The transform of a user-interface element: a rectangle placed by anchors (fractions of the
// parent's rectangle), a pivot, an anchored position and a size delta. The local position is
// derived from those and kept consistent both ways: set the local position and the anchored
// position follows; change the parent's rectangle and the local position follows.
//
// Units are those of the canvas: for screen overlay canvases one unit is one canvas pixel and the
// world space of the canvas is the screen in pixels (origin bottom-left, y up).

#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/math/Rect.h"

namespace engine {

class Canvas;
class ContentSizeFitter;
class LayoutGroup;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    ~RectTransform() override;

    Vector2 anchorMin() const;
    void SetAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const;
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const;
    void SetPivot(Vector2 pivot);

    // The pivot's offset from the anchor reference point, in the parent's units.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 position);
    // The size beyond the anchors' span: the full size when both anchors meet.
    Vector2 sizeDelta() const;
    void SetSizeDelta(Vector2 size);
    // The lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // The rectangle in local space (the pivot at the origin).
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // The screen pixels the element covers (bounds of its corners): direct for overlay canvases,
    // through the canvas camera for world-space ones (empty without a camera).
    Rect GetScreenRect() const;

    // Sets the size along one axis while keeping the anchors (the size delta absorbs the change).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, `inset` from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent as a RectTransform, or nullptr.
    RectTransform* parentRect() const;

    // Brings the layout of this element (and what drives it) up to date. Every getter here does
    // it; call it before reading the plain Transform values (position, localPosition) of an
    // element whose parent or layout may have changed.
    void EnsureLayoutUpToDate() const { Sync(); }

    // Whether syncing this element runs more than the check of its parent's rectangle: a canvas,
    // a content size fitter or the parent's layout group acts on it, from inputs no counter
    // follows (screen size, texts, settings).
    bool IsDriven() const;
    // Moves whenever a canvas, fitter or layout group starts or stops driving an element.
    static uint64_t DriversClock() { return driversClock_; }
    // Moves whenever an element's rectangle, or the parent and parent rectangle it was last placed
    // in, changes: an element can't be out of date with its parent while it and the hierarchy's
    // structure stand still (turning or moving a canvas doesn't move it).
    static uint64_t RectEpoch() { return rectEpoch_; }

    // A counter that moves whenever a rectangle or a layout input changes anywhere; layout
    // caches compare it to skip work when nothing moved.
    static uint64_t LayoutEpoch() { return layoutEpoch_; }
    static void MarkLayoutChanged() { ++layoutEpoch_; }

    // While one is open, each element, fitter and layout group is brought up to date at most
    // once unless something changes again: for passes that walk whole trees (drawing, hit
    // testing, the per-frame refresh). Runs no user code, so nothing can go stale behind it.
    class SyncPass {
    public:
        SyncPass();
        ~SyncPass();
        SyncPass(const SyncPass&) = delete;
        SyncPass& operator=(const SyncPass&) = delete;
        // The open pass, or 0.
        static uint64_t Current() { return current_; }

    private:
        bool outermost_ = false;
        static inline uint64_t current_ = 0;
        static inline uint64_t next_ = 1;
    };

protected:
    void OnTransformChanged() override;

private:
    friend class Canvas;
    friend class ContentSizeFitter;
    friend class LayoutGroup;
    friend class LayoutUtility;

    struct Basis {
        const Transform* parent = nullptr;
        Rect parentRect;
        friend bool operator==(const Basis&, const Basis&) = default;
    };

    // Brings this element (and its ancestors) up to date: canvas sizing, fitters and layout
    // groups that drive it, and a parent rectangle that changed behind its back.
    void Sync() const;
    // Recomputes the local position and the rectangle from the stored values, then the children.
    void ApplyLayout();
    Rect ParentRectRaw() const;
    void SetBasis(const Basis& basis);
    Rect ComputeRect(const Rect& parentRect) const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    void ApplyToChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0.0f, 0.0f};
    Vector2 sizeDelta_{100.0f, 100.0f};

    Basis basis_;
    Rect cachedRect_{-50.0f, -50.0f, 100.0f, 100.0f};
    // The local position as last seen, to tell a re-parenting that keeps it from a move.
    Vector3 lastLocalPosition_{0.0f, 0.0f, 0.0f};
    bool applying_ = false;
    mutable uint64_t syncedInPass_ = 0;
    // The world corners as last computed, for the rectangle and the chain of transforms then.
    mutable std::array<Vector3, 4> worldCorners_{};
    mutable Rect worldCornersRect_;
    mutable uint64_t worldCornersStamp_ = 0;
    mutable bool worldCornersKnown_ = false;

    // Components that drive this rectangle, registered by themselves.
    Ref<Canvas> drivingCanvas_;
    Ref<ContentSizeFitter> fitter_;
    Ref<LayoutGroup> layoutGroup_;

    static void MarkDriversChanged() { ++driversClock_; }

    static inline uint64_t layoutEpoch_ = 0;
    static inline uint64_t driversClock_ = 0;
    static inline uint64_t rectEpoch_ = 0;
};

}  // namespace engine
