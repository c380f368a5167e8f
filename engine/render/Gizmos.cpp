/*
 * Turns debug draw calls into GizmoCommand records and hands them to the current World's
 * RenderSystem. Each shape takes a copy of the static color and matrix when it is drawn, so later
 * changes to them leave recorded shapes alone. The draw methods check IsRecording before building
 * a command, which keeps calls cheap when nothing is recorded. The list getters read the system's
 * finished and pending shapes.
 */
#include "engine/render/Gizmos.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

// Returned by reference when there is no World or system, so it must outlive the call; a local
// empty vector would dangle.
const std::vector<GizmoCommand> NO_COMMANDS;

// Null only when there is no World, a case IsRecording rules out before Record uses the pointer.
RenderSystem* System() {
    if (!World::HasCurrent()) return nullptr;
    return &World::Current().GetSystem<RenderSystem>();
}

GizmoCommand Shape(GizmoShape shape) {
    GizmoCommand command;
    command.shape = shape;
    command.color = Gizmos::color;
    command.matrix = Gizmos::matrix;
    return command;
}

}  // namespace

bool Gizmos::IsRecording() {
    return World::HasCurrent() && World::Current().platform().IsDevelopmentBuild();
}

void Gizmos::Record(GizmoCommand command) {
    if (!IsRecording()) return;
    System()->RecordGizmo(std::move(command));
}

void Gizmos::DrawLine(const Vector3& from, const Vector3& to) {
    if (!IsRecording()) return;
    GizmoCommand command = Shape(GizmoShape::Line);
    command.from = from;
    command.to = to;
    Record(std::move(command));
}

// The length of direction counts: from (1, 0, 0) along (0, 3, 0) the line ends at (1, 3, 0).
void Gizmos::DrawRay(const Vector3& from, const Vector3& direction) {
    DrawLine(from, from + direction);
}

void Gizmos::DrawWireSphere(const Vector3& center, float radius) {
    if (!IsRecording()) return;
    GizmoCommand command = Shape(GizmoShape::WireSphere);
    command.center = center;
    command.radius = radius;
    Record(std::move(command));
}

void Gizmos::DrawSphere(const Vector3& center, float radius) {
    if (!IsRecording()) return;
    GizmoCommand command = Shape(GizmoShape::Sphere);
    command.center = center;
    command.radius = radius;
    Record(std::move(command));
}

void Gizmos::DrawWireCube(const Vector3& center, const Vector3& size) {
    if (!IsRecording()) return;
    GizmoCommand command = Shape(GizmoShape::WireCube);
    command.center = center;
    command.size = size;
    Record(std::move(command));
}

void Gizmos::DrawCube(const Vector3& center, const Vector3& size) {
    if (!IsRecording()) return;
    GizmoCommand command = Shape(GizmoShape::Cube);
    command.center = center;
    command.size = size;
    Record(std::move(command));
}

// Position and scale travel in the command's center and size fields. The mesh is shared, not
// copied: the command keeps it alive, and edits made before it is drawn will show.
void Gizmos::DrawWireMesh(const std::shared_ptr<Mesh>& mesh, const Vector3& position,
                          const Quaternion& rotation, const Vector3& scale) {
    if (!mesh || !IsRecording()) return;
    GizmoCommand command = Shape(GizmoShape::WireMesh);
    command.mesh = mesh;
    command.center = position;
    command.rotation = rotation;
    command.size = scale;
    Record(std::move(command));
}

void Gizmos::DrawMesh(const std::shared_ptr<Mesh>& mesh, const Vector3& position, const Quaternion& rotation,
                      const Vector3& scale) {
    if (!mesh || !IsRecording()) return;
    GizmoCommand command = Shape(GizmoShape::Mesh);
    command.mesh = mesh;
    command.center = position;
    command.rotation = rotation;
    command.size = scale;
    Record(std::move(command));
}

// A missing World or system reads as an empty list, so callers need no check of their own.
const std::vector<GizmoCommand>& Gizmos::FrameCommands() {
    if (!World::HasCurrent()) return NO_COMMANDS;
    RenderSystem* system = World::Current().FindSystem<RenderSystem>();
    return system ? system->GizmoFrame() : NO_COMMANDS;
}

const std::vector<GizmoCommand>& Gizmos::PendingCommands() {
    if (!World::HasCurrent()) return NO_COMMANDS;
    RenderSystem* system = World::Current().FindSystem<RenderSystem>();
    return system ? system->PendingGizmos() : NO_COMMANDS;
}

}  // namespace engine
