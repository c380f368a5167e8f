/*
 * Draws debug shapes by turning each into mesh, line, sphere or ray calls on the engine's gizmos.
 * The overloads taking a transform check it for null and pass its position and rotation on to the
 * explicit ones. Meshes come through a cache owned by the current World, and drawing code tests
 * IsRecording before asking for one, so nothing loads when gizmos are off.
 */
#include "game/framework/physics/KaltoGizmos.h"

#include <map>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Gizmos.h"
#include "game/framework/utilities/KaltoUtilities.h"

namespace game {

namespace {

// The loaded meshes live as long as the World, which is the whole run of the game.
class GizmoMeshCache final : public engine::WorldSystem {
public:
    std::map<GizmoMesh, std::shared_ptr<engine::Mesh>> gizmoMeshes;
};

std::shared_ptr<engine::Mesh> LoadGizmoMesh(GizmoMesh meshType) {
    return engine::Mesh::Load(std::string(KaltoGizmos::MESH_FOLDER) + GizmoMeshName(meshType));
}

}  // namespace

std::shared_ptr<engine::Mesh> KaltoGizmos::GetGizmoMesh(GizmoMesh meshType) {
    // Without a World there is nowhere to keep the mesh, so each such call loads it afresh.
    if (!engine::World::HasCurrent()) return LoadGizmoMesh(meshType);
    auto& meshes = engine::World::Current().GetSystem<GizmoMeshCache>().gizmoMeshes;
    auto it = meshes.find(meshType);
    // Entered even when nothing loads, so a missing mesh is looked for (and reported) once.
    if (it == meshes.end()) it = meshes.emplace(meshType, LoadGizmoMesh(meshType)).first;
    return it->second;
}

void KaltoGizmos::DrawMesh(GizmoMesh meshType, const engine::Vector3& position,
                           const engine::Quaternion& rotation, const engine::Vector3& scale) {
    if (!engine::Gizmos::IsRecording()) return;
    engine::Gizmos::DrawMesh(GetGizmoMesh(meshType), position, rotation, scale);
}

void KaltoGizmos::DrawMesh(GizmoMesh meshType, const engine::Transform* transform,
                           const engine::Vector3& scale) {
    if (!transform) return;
    DrawMesh(meshType, transform->position(), transform->rotation(), scale);
}

void KaltoGizmos::DrawTransformHandles(const engine::Transform* transform, const engine::Vector3& scale) {
    if (!transform || !engine::Gizmos::IsRecording()) return;
    // The gizmo colour is shared by all drawing code, so it is saved here and put back at the end.
    const engine::Color previous = engine::Gizmos::color;
    const engine::Quaternion rotation = transform->rotation();
    const engine::Vector3 position = transform->position();

    // The arrow mesh points along +z; the turns are about the local axes, so the handles follow
    // the transform however it is rotated.
    engine::Gizmos::color = engine::Color::BLUE;
    DrawMesh(GizmoMesh::Arrow, position, rotation, scale);
    engine::Gizmos::color = engine::Color::GREEN;
    // Multiplying on the right applies the turn in local space first: -90 degrees about x takes +z
    // to +y, and 90 degrees about y below takes +z to +x.
    DrawMesh(GizmoMesh::Arrow, position, rotation * engine::AngleAxis(-90.0f, engine::VECTOR3_RIGHT), scale);
    engine::Gizmos::color = engine::Color::RED;
    DrawMesh(GizmoMesh::Arrow, position, rotation * engine::AngleAxis(90.0f, engine::VECTOR3_UP), scale);
    engine::Gizmos::color = previous;
}

void KaltoGizmos::DrawWireCircle(const engine::Vector3& position, const engine::Quaternion& rotation,
                                 float radius, int resolution) {
    // Also guards the division of 360 by the resolution.
    if (resolution < 1 || !engine::Gizmos::IsRecording()) return;
    engine::Vector3 spoke = rotation * engine::Vector3(0.0f, 0.0f, radius);
    // The spoke is already in world space, so the step turns about the rotated up axis rather than
    // the local one. A resolution of 4 gives 90 degree steps, and the fourth segment ends back at
    // the first spoke, up to rounding.
    const engine::Quaternion step =
        engine::AngleAxis(360.0f / static_cast<float>(resolution), rotation * engine::VECTOR3_UP);
    for (int i = 0; i < resolution; ++i) {
        const engine::Vector3 next = step * spoke;
        engine::Gizmos::DrawLine(position + spoke, position + next);
        spoke = next;
    }
}

void KaltoGizmos::DrawWireCircle(const engine::Transform* transform, float radius, int resolution) {
    if (!transform) return;
    DrawWireCircle(transform->position(), transform->rotation(), radius, resolution);
}

// Samples the arc at t = 0, step, 2 * step and so on, stopping one step short of 1. With a
// resolution of 4 the samples are 0, 0.25, 0.5 and 0.75, and the line after the loop covers the
// last quarter. A resolution of 0 or less skips the loop and leaves one straight line from start
// to end.
void KaltoGizmos::DrawParabola(const engine::Vector3& start, const engine::Vector3& end, float height,
                               int resolution) {
    if (!engine::Gizmos::IsRecording()) return;
    engine::Vector3 previous = start;
    float t = 0.0f;
    const float step = resolution > 0 ? 1.0f / static_cast<float>(resolution) : 0.0f;
    for (int i = 0; i < resolution; ++i) {
        const engine::Vector3 point = KaltoUtilities::ParabolicLerp(start, end, height, t);
        engine::Gizmos::DrawLine(previous, point);
        previous = point;
        t += step;
    }
    // Ending on the exact point keeps rounding in the summed t from leaving a gap.
    engine::Gizmos::DrawLine(previous, end);
}

void KaltoGizmos::DrawTransformGizmo(const engine::Transform* target, float sphereSize, float rayLength) {
    if (!target || !engine::Gizmos::IsRecording()) return;
    engine::Gizmos::DrawSphere(target->position(), sphereSize);
    engine::Gizmos::DrawRay(target->position(), target->forward() * rayLength);
}

}  // namespace game
