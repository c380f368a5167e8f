/*
 * Draws a fixed sequence of gizmos from the object's own transform and its first two children,
 * reading their positions afresh on each call.
 */
#include "game/debug/testscenes/GizmoTester.h"

#include "engine/core/GameObject.h"
#include "engine/render/Gizmos.h"
#include "game/framework/physics/KaltoGizmos.h"

namespace game::KaltoDebugUtils {

void GizmoTester::OnDrawGizmos() {
    engine::Transform& own = transform();
    KaltoGizmos::DrawTransformHandles(&own, engine::VECTOR3_ONE);
    engine::Gizmos::color = engine::Color::RED;
    KaltoGizmos::DrawWireCircle(own.position(), own.rotation(), radius, resolution);
    // Both GetChild calls below need a child at their index, so with none or one the drawing ends
    // after the circle.
    if (own.childCount() < 2) return;

    engine::Transform& first = own.GetChild(0);
    engine::Transform& second = own.GetChild(1);
    KaltoGizmos::DrawParabola(first.position(), second.position(), height, PARABOLA_SEGMENTS);
    KaltoGizmos::DrawMesh(gizmoMesh, &first, engine::VECTOR3_ONE);
    KaltoGizmos::DrawMesh(gizmoMesh, &second, engine::VECTOR3_ONE);
}

}  // namespace game::KaltoDebugUtils
