#pragma once
// Demonstrates the overlap queries in a test scene: every frame it marks each collider inside its
// sphere with a short upward gizmo line, and gives the mesh renderers it finds there its
// material (they keep it when they leave). Its own sphere shows as a green wire gizmo.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/IGizmoDrawer.h"
#include "engine/render/Material.h"
#include "game/framework/physics/KaltoPhysicsUtilities.h"

namespace game::KaltoDebugUtils {

class OverlapTester : public engine::Component, public engine::IGizmoDrawer {
public:
    std::shared_ptr<engine::Material> material;
    KaltoPhysicsUtilities::SphereOverlapper sphereOverlapper;
    KaltoPhysicsUtilities::BoxOverlapper boxOverlapper;  // kept for the scene's settings; unused

    void Update() override;
    void LateUpdate() override;
    void OnDrawGizmos() override;
};

}  // namespace game::KaltoDebugUtils
