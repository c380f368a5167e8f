#pragma once
// Implemented by components (next to Component) that draw debug shapes: in development builds
// the RenderSystem calls OnDrawGizmos once per frame on each one that is active and enabled,
// with Gizmos::color and Gizmos::matrix reset first.
//
//     class Spawner : public Component, public IGizmoDrawer { void OnDrawGizmos() override; };

namespace engine {

class RenderSystem;

class IGizmoDrawer {
public:
    IGizmoDrawer();
    virtual ~IGizmoDrawer();
    IGizmoDrawer(const IGizmoDrawer&) = delete;
    IGizmoDrawer& operator=(const IGizmoDrawer&) = delete;

    virtual void OnDrawGizmos() = 0;

private:
    RenderSystem* system_ = nullptr;
};

}  // namespace engine
