/*
 * Overwrites the object's rotation from the main camera's transform in each LateUpdate. With no
 * main camera the last rotation stays.
 */
#include "game/framework/view/CameraLooker.h"

#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "game/framework/camera/CameraManager.h"

namespace game {

void CameraLooker::LateUpdate() {
    engine::Camera* camera = CameraManager::GetMainCamera();
    if (!camera) return;
    const engine::Transform& view = camera->transform();
    switch (method) {
        case Method::LookAt: {
            const engine::Vector3 toCamera = view.position() - transform().position();
            // An object exactly at the camera's position has no direction to face, so it keeps its
            // rotation.
            if (engine::SqrMagnitude(toCamera) > 0.0f) {
                transform().SetRotation(engine::LookRotation(toCamera, engine::VECTOR3_UP));
            }
            break;
        }
        case Method::Align:
            // Only the view direction counts here, so aligned objects share one rotation wherever
            // they stand.
            transform().SetRotation(engine::LookRotation(-view.forward(), engine::VECTOR3_UP));
            break;
    }
}

}  // namespace game
