#pragma once
// The rendering side of a World: the registry of cameras, renderers and gizmo drawers, the shader
// globals, and the per-frame render pass. Headless the pass draws nothing; it advances particle
// systems and trails on the frame's time and collects the frame's gizmo shapes. A backend draws
// after it: for each camera of DrawnCameras(), the renderers of DrawList(camera), then
// GizmoFrame().

#include <set>
#include <string>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/render/GizmoCommand.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

class Camera;
class Renderer;
class ParticleSystem;
class TrailRenderer;
class IGizmoDrawer;

class RenderSystem : public WorldSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    void Render() override;

    // Everything constructed in this World and not yet destroyed, in creation order, whatever
    // its state.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    const std::vector<IGizmoDrawer*>& gizmoDrawers() const { return gizmoDrawers_; }

    // Active and enabled cameras by increasing depth, ties in creation order.
    std::vector<Camera*> DrawnCameras() const;
    // The first active and enabled camera tagged "MainCamera", else the first active and enabled
    // camera.
    Camera* MainCamera() const;
    // Active and enabled renderers on the camera's culling mask, in drawing order: render queue,
    // then sortingOrder, then farthest from the camera first, then creation.
    std::vector<Renderer*> DrawList(const Camera& camera) const;
    // Active and enabled renderers of one kind, in creation order.
    template <class T>
    std::vector<T*> ActiveRenderers() const {
        std::vector<T*> result;
        for (Renderer* renderer : renderers_) {
            if (auto* match = ComponentCast<T>(renderer); match && IsDrawn(*renderer))
                result.push_back(match);
        }
        return result;
    }

    // Gizmo shapes of the last rendered frame, and those recorded since.
    const std::vector<GizmoCommand>& GizmoFrame() const { return gizmoFrame_; }
    const std::vector<GizmoCommand>& PendingGizmos() const { return gizmoPending_; }
    void RecordGizmo(GizmoCommand command) { gizmoPending_.push_back(std::move(command)); }

    ShaderProperties& globals() { return globals_; }
    std::set<std::string>& globalKeywords() { return globalKeywords_; }

    // Registration, done by the constructors and destructors of the listed types.
    void Add(Camera& camera) { cameras_.push_back(&camera); }
    void Remove(Camera& camera);
    void Add(Renderer& renderer) { renderers_.push_back(&renderer); }
    void Remove(Renderer& renderer);
    void Add(IGizmoDrawer& drawer) { gizmoDrawers_.push_back(&drawer); }
    void Remove(IGizmoDrawer& drawer);

private:
    static bool IsDrawn(const Renderer& renderer);
    void SimulateParticlesAndTrails();
    void CollectGizmos();

    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<IGizmoDrawer*> gizmoDrawers_;
    std::vector<GizmoCommand> gizmoPending_;
    std::vector<GizmoCommand> gizmoFrame_;
    ShaderProperties globals_;
    std::set<std::string> globalKeywords_;
};

}  // namespace engine
