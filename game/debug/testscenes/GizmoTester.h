#pragma once
// Shows the framework's gizmo shapes in a test scene (development builds only): the object's
// transform handles, a red wire circle around it and, with at least two children, a parabola
// from the first child to the second and a gizmo mesh on each of them.

#include "engine/core/Component.h"
#include "engine/render/IGizmoDrawer.h"
#include "game/framework/physics/GizmoMesh.h"

namespace game::KaltoDebugUtils {

class GizmoTester : public engine::Component, public engine::IGizmoDrawer {
public:
    static constexpr int PARABOLA_SEGMENTS = 15;

    float height = 2.0f;
    GizmoMesh gizmoMesh = GizmoMesh::Arrow;
    int resolution = 32;
    float radius = 1.0f;

    void OnDrawGizmos() override;
};

}  // namespace game::KaltoDebugUtils
