/*
 * Switches between virtual cameras by priority and zooms the drag camera with the pull distance.
 * SetCam raises one camera, lowers the others, clears the distance and decides whether Update runs
 * the zoom. UpdateCamera then supplies the distance that StepDragZoom eases into offset and field
 * of view. A caller therefore has to choose the view first and send the distance afterwards.
 */
#include "game/framework/camera/CameraManager.h"

#include <array>

#include "engine/camera/FollowOffsetBody.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "game/framework/camera/BattleHooks.h"

namespace game {

namespace {

// SetCam both validates against this list and lowers priorities through it, so a new view has to
// be added here as well as in CameraFor.
constexpr std::array<CameraManager::CamType, 6> ALL_CAM_TYPES{
    CameraManager::CamType::Normal,    CameraManager::CamType::Drag,  CameraManager::CamType::Bullet,
    CameraManager::CamType::Selection, CameraManager::CamType::Enemy, CameraManager::CamType::Area};

// Removing the height before normalizing makes the result independent of the camera's tilt: (0,
// -0.8, 0.6) becomes (0, 0, 1).
engine::Vector3 FlatDirection(engine::Vector3 direction) {
    direction.y = 0.0f;
    return engine::Normalized(direction);
}

}  // namespace

void CameraManager::Awake() {
    // The rig's own state is ready before registration, so a lookup during it sees a set-up rig.
    if (bulletCam) transposerBulletCam = engine::Ref<engine::FollowOffsetBody>(bulletCam->body());
    // Offset and field of view start at the narrow end, which matches a pull distance of zero.
    currentOffset = minOffset;
    currentFOV = NARROW_FOV;
    MonoSingleton<CameraManager>::Awake();
    impulseSource =
        engine::Ref<engine::ImpulseSource>(gameObject().GetComponentInChildren<engine::ImpulseSource>());
}

void CameraManager::Start() {
    // Calling an empty std::function throws, so the hook is tested before the event it returns.
    if (!BattleHooks::roundFinishedEvent) return;
    if (engine::Event<>* roundFinished = BattleHooks::roundFinishedEvent())
        roundFinished->AddListener(this, &CameraManager::OnRoundFinished);
}

void CameraManager::Update() {
    // In the other views the eased values stay as they are, and the next drag continues from them.
    if (isDragCam) StepDragZoom(engine::Time::deltaTime());
}

void CameraManager::StepDragZoom(float deltaTime) {
    const float t = engine::Mathf::Clamp01(targetDistance * PULL_TO_ZOOM);
    // Linear in the frame time on purpose: each frame closes the same share of the gap.
    const float k = engine::Mathf::Clamp01(deltaTime * smoothSpeed);
    // Since k is at most 1, a long frame lands on the goal instead of passing it. With k = 0.25 a
    // gap of 8 shrinks to 6, then to 4.5.
    currentOffset += (engine::Lerp(minOffset, maxOffset, t) - currentOffset) * k;
    currentFOV += (engine::Mathf::Lerp(NARROW_FOV, WIDE_FOV, t) - currentFOV) * k;
    if (!dragCam) return;
    if (engine::FollowOffsetBody* body = dragCam->body()) body->followOffset = currentOffset;
    dragCam->fieldOfView = currentFOV;
}

engine::VirtualCamera* CameraManager::CameraFor(CamType camType) const {
    switch (camType) {
        case CamType::Normal:
            return gameCam.Get();
        case CamType::Drag:
            return dragCam.Get();
        case CamType::Bullet:
            return bulletCam.Get();
        case CamType::Selection:
            return selectionCam.Get();
        case CamType::Enemy:
            return enemyCam.Get();
        case CamType::Area:
            return areaCam.Get();
    }
    return nullptr;
}

void CameraManager::SetCam(CamType camType) {
    bool known = false;
    for (CamType type : ALL_CAM_TYPES) known = known || type == camType;
    // Rejects values outside the list before any change; otherwise the loop below would set every
    // camera to idle priority.
    if (!known) return;

    for (CamType type : ALL_CAM_TYPES) {
        // Cameras that are not assigned are skipped, and the rest still get their priority.
        if (engine::VirtualCamera* camera = CameraFor(type))
            camera->Priority = type == camType ? LIVE_PRIORITY : IDLE_PRIORITY;
    }
    targetDistance = 0.0f;
    isDragCam = camType == CamType::Drag || camType == CamType::Bullet;
}

void CameraManager::SetDragCam(engine::Ref<engine::Transform> target, bool isForEnemy) {
    // The target is set before the camera goes live, so the view does not start out on the
    // previous target.
    if (dragCam) dragCam->Follow = target;
    SetCam(CamType::Drag);
    if (!isForEnemy && BattleHooks::openDragShootPanel) BattleHooks::openDragShootPanel();
}

void CameraManager::SetBulletCamOffset(bool isPlayerBullet) {
    if (!transposerBulletCam) return;
    // Only x changes; the height and distance set on the bullet camera stay.
    transposerBulletCam->followOffset.x = isPlayerBullet ? PLAYER_BULLET_OFFSET_X : 0.0f;
}

void CameraManager::UpdateCamera(float distance) {
    targetDistance = distance;
}

// Static, so it also works without a rig. Once a rig is registered its mainCam is the answer, even
// if empty; the engine's main camera is asked only when there is none.
engine::Camera* CameraManager::GetMainCamera() {
    if (instance) return instance->mainCam.Get();
    return engine::Camera::main();
}

// Turns stick-like input into a direction on the ground: (0, 1) leads away from the camera and (1,
// 0) to its right. With no camera at all the result is zero, so the caller sees no movement.
engine::Vector3 CameraManager::ConvertToCameraRelativeInput(const engine::Vector2& input) const {
    const engine::Camera* camera = mainCam ? mainCam.Get() : engine::Camera::main();
    if (!camera) return engine::VECTOR3_ZERO;
    const engine::Vector3 forward = FlatDirection(camera->transform().forward());
    const engine::Vector3 right = FlatDirection(camera->transform().right());
    return forward * input.y + right * input.x;
}

void CameraManager::Shake(float strength) {
    if (impulseSource) impulseSource->GenerateImpulse(strength);
}

void CameraManager::Shake(const engine::Vector3& velocity) {
    if (impulseSource) impulseSource->GenerateImpulse(velocity);
}

// Going through SetCam also clears the pull distance and ends the zoom, besides changing the
// camera.
void CameraManager::OnRoundFinished() {
    SetCam(CamType::Normal);
}

}  // namespace game
