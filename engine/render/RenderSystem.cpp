/*
 * Keeps registration-ordered lists of raw pointers to cameras, renderers and gizmo drawers, and
 * answers from them what to draw and in which order. The queries build a fresh vector on each call
 * and leave the lists untouched, so registration order remains the final tie-break. Render is the
 * step that changes state: it advances effects, then turns the pending gizmo shapes into the
 * frame's list.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "engine/render/IGizmoDrawer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {

template <class T>
void EraseOne(std::vector<T*>& list, T* item) {
    // Erasing in place keeps the remaining items in order, which the sorts and the main camera
    // search rely on. An item that isn't listed is ignored.
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

// Objects still being built count too: a scene's creation steps may already ask for the main
// camera.
bool IsLiveAndEnabled(const Component& component) {
    return component.IsAlive() && component.isActiveAndEnabled();
}

}  // namespace

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

void RenderSystem::Remove(Camera& camera) {
    EraseOne(cameras_, &camera);
}
void RenderSystem::Remove(Renderer& renderer) {
    EraseOne(renderers_, &renderer);
}
void RenderSystem::Remove(IGizmoDrawer& drawer) {
    EraseOne(gizmoDrawers_, &drawer);
}

bool RenderSystem::IsDrawn(const Renderer& renderer) {
    return IsLiveAndEnabled(renderer);
}

std::vector<Camera*> RenderSystem::DrawnCameras() const {
    std::vector<Camera*> result;
    for (Camera* camera : cameras_) {
        if (IsLiveAndEnabled(*camera)) result.push_back(camera);
    }
    // Must be stable: depths 1, 0, 1 give the second camera, then the first, then the third.
    std::stable_sort(result.begin(), result.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return result;
}

Camera* RenderSystem::MainCamera() const {
    Camera* first = nullptr;
    for (Camera* camera : cameras_) {
        if (!IsLiveAndEnabled(*camera)) continue;
        // A tagged camera wins even when an untagged one was registered earlier; `depth` plays no
        // part here.
        if (camera->gameObject().tag == "MainCamera") return camera;
        if (!first) first = camera;
    }
    return first;
}

std::vector<Renderer*> RenderSystem::DrawList(const Camera& camera) const {
    struct Entry {
        Renderer* renderer;
        int queue;
        float distance;
    };
    const Vector3 eye = camera.transform().position();
    const Vector3 forward = camera.transform().forward();
    std::vector<Entry> entries;
    for (Renderer* renderer : renderers_) {
        if (!IsDrawn(*renderer)) continue;
        const int layer = renderer->gameObject().layer;
        // The range check keeps the shift valid, and lets a layer outside 0..31 through whatever
        // the mask. With mask 5 (bits 0 and 2), layer 2 is drawn and layer 1 skipped.
        if (layer >= 0 && layer < 32 && !(camera.cullingMask & (1 << layer))) continue;
        entries.push_back(
            {renderer, renderer->renderQueue(), Dot(renderer->transform().position() - eye, forward)});
    }
    // Distance counts only within equal queue and sortingOrder: in one queue, order 0 at distances
    // 5 and 9 and order 1 at 20 come out as 9, 5, 20. Distances are signed, so an object behind
    // the eye sorts after those in front.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.distance > b.distance;
    });
    std::vector<Renderer*> result;
    result.reserve(entries.size());
    for (const Entry& entry : entries) result.push_back(entry.renderer);
    return result;
}

void RenderSystem::Render() {
    // Runs first so that OnDrawGizmos sees this frame's particles and whatever the stop actions
    // changed.
    SimulateParticlesAndTrails();
    CollectGizmos();
}

void RenderSystem::SimulateParticlesAndTrails() {
    // Stop actions may create, deactivate or destroy objects; walk a snapshot.
    std::vector<Ref<Renderer>> snapshot;
    for (Renderer* renderer : renderers_) {
        if (renderer->kind() == RendererKind::Particles || renderer->kind() == RendererKind::Trail) {
            snapshot.emplace_back(renderer);
        }
    }
    for (const Ref<Renderer>& entry : snapshot) {
        Renderer* renderer = entry.Get();
        // Checked at each turn, since an earlier entry's stop action may have destroyed or
        // disabled this one. Renderers created during the walk wait for the next Render.
        if (!renderer || !IsLiveAndEnabled(*renderer)) continue;
        if (auto* particles = ComponentCast<ParticleSystem>(renderer)) {
            particles->AdvanceSimulation(particles->main.useUnscaledTime ? Time::unscaledDeltaTime()
                                                                         : Time::deltaTime());
        } else if (auto* trail = ComponentCast<TrailRenderer>(renderer)) {
            trail->Simulate(Time::deltaTime());
        }
    }
}

void RenderSystem::CollectGizmos() {
    if (World::Current().platform().IsDevelopmentBuild()) {
        // Copied because OnDrawGizmos may construct a drawer, and growing the registered list
        // would invalidate the loop's iterators.
        const std::vector<IGizmoDrawer*> drawers = gizmoDrawers_;
        for (IGizmoDrawer* drawer : drawers) {
            // Drawers are destroyed only at the end of the frame, so the snapshot stays valid.
            if (auto* component = dynamic_cast<Component*>(drawer);
                component && !IsLiveAndEnabled(*component)) {
                continue;
            }
            Gizmos::color = Color::WHITE;
            Gizmos::matrix = Matrix4x4(1.0f);
            drawer->OnDrawGizmos();
        }
        // Keeps the last drawer's colour and matrix from carrying over to shapes recorded later.
        Gizmos::color = Color::WHITE;
        Gizmos::matrix = Matrix4x4(1.0f);
        // Publishes the shapes without copying them; the previous frame's list lands in the
        // pending vector and is cleared below.
        gizmoFrame_.swap(gizmoPending_);
    } else {
        gizmoFrame_.clear();
    }
    gizmoPending_.clear();
}

}  // namespace engine
