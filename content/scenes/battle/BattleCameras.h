#pragma once
// The battle's camera rig: the CameraManager with its six virtual cameras and the shake source,
// and the blend of the rendering camera's brain. The field view (before and between turns, the
// round banner, the player's squad choice, the opposing turn) looks from behind the player's
// side; the drag camera follows the aiming squad from the side of the line of areas, where the
// arcs are seen whole, and widens with the pull; the bullet camera follows the volley's centre
// from the same side.

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace content {

void BuildCameraRig(engine::Camera& mainCamera, engine::Transform& bulletCamTarget);

}  // namespace content
