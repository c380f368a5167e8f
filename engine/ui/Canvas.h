#pragma once
// The root of a user-interface tree. A screen overlay canvas covers the screen: its rectangle is
// the screen divided by the scale factor, and its world space is the screen in pixels. A
// world-space canvas is placed in the scene like any object and seen through a camera.
// Disabling the component hides the canvas (and everything nested in it) and stops its input.
// Set renderMode before the creation step runs (as scene builders do): an overlay canvas sizes
// its root when enabled, and one switched to world space later keeps that rectangle.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Overlay canvases draw in increasing order (ties in hierarchy order); the highest is on top.
    int sortingOrder = 0;
    // A nested canvas with this set draws (and takes input) by its own sortingOrder.
    bool overrideSorting = false;
    // The camera that sees a world-space canvas; the main camera when empty.
    Ref<Camera> worldCamera;
    // Used when no enabled CanvasScaler sits beside the canvas.
    float scaleFactor = 1.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool isRootCanvas() const;
    // The top-most canvas of this tree (this one when it is the root).
    Canvas* rootCanvas() const;
    // The canvas whose sorting applies here: the nearest one that is a root or overrides sorting.
    const Canvas* sortingCanvas() const;
    int effectiveSortingOrder() const { return sortingCanvas()->sortingOrder; }
    RenderMode effectiveRenderMode() const { return rootCanvas()->renderMode; }
    // The scaler's factor when an enabled CanvasScaler sits on the root, else scaleFactor.
    float effectiveScaleFactor() const;
    // Null for overlay canvases (screen and world coincide); the camera of a world-space one.
    Camera* EventCamera() const;
    // Active, enabled, and every canvas above it enabled too.
    bool IsDrawn() const;

    RectTransform* rectTransform() const;

    // Sizes the root of an overlay canvas to the current screen; called whenever its layout is
    // read, and once per frame by the UI system.
    void ApplyRootLayout();

private:
    // The nearest canvas above this one's object, or nullptr.
    const Canvas* ParentCanvas() const;

    bool applyingRootLayout_ = false;
    mutable const Canvas* parentCanvas_ = nullptr;
    mutable uint64_t parentCanvasStructure_ = 0;  // the structure clock it was found at
};

}  // namespace engine
