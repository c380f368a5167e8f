#pragma once
// The framework's test scenes, started by name with --scene: each exercises one piece outside
// the game and carries the debug overlay.

namespace engine {
class Scene;
}

namespace content {

// A mover driven by dragging, with the movement-blend animator.
void BuildBlendedMovementScene(engine::Scene& scene);
// The gizmo shapes: handles, a wire circle, a parabola and gizmo meshes.
void BuildGizmoScene(engine::Scene& scene);
// A readout of the touch input.
void BuildInputScene(engine::Scene& scene);
// A draggable overlap sphere that repaints the shapes it touches.
void BuildOverlappersScene(engine::Scene& scene);
// The debug overlay's example: a debug button and messages of every severity on each touch.
void BuildDebugUtilsExampleScene(engine::Scene& scene);

}  // namespace content
