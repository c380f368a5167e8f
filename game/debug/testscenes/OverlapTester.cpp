/*
 * Queries the sphere twice per frame, for colliders in Update and for mesh renderers in
 * LateUpdate. Update first moves the query's centre to this object, and LateUpdate relies on that
 * centre.
 */
#include "game/debug/testscenes/OverlapTester.h"

#include "engine/core/GameObject.h"
#include "engine/render/Gizmos.h"
#include "engine/render/MeshRenderer.h"

namespace game::KaltoDebugUtils {

void OverlapTester::Update() {
    sphereOverlapper.center = transform().position();
    for (engine::Collider* collider : sphereOverlapper.GetOverlappingColliders()) {
        const engine::Vector3 base = collider->transform().position();
        engine::Gizmos::DrawLine(base, base + engine::VECTOR3_UP);
    }
}

void OverlapTester::LateUpdate() {
    for (engine::MeshRenderer* renderer :
         sphereOverlapper.GetOverlappingComponents<engine::MeshRenderer>(false)) {
        renderer->SetSharedMaterial(material);
    }
}

void OverlapTester::OnDrawGizmos() {
    engine::Gizmos::color = engine::Color::GREEN;
    // Uses the transform and not the overlapper's centre, so the sphere is drawn in place even
    // before Update has run.
    engine::Gizmos::DrawWireSphere(transform().position(), sphereOverlapper.radius);
}

}  // namespace game::KaltoDebugUtils
