/*
 * Creates the virtual cameras of the battle and hands them to the CameraManager. Four share the
 * fixed field view, while the drag and bullet cameras keep an offset from a followed point. All go
 * through MakeView, which parents them to the rig and sets the priority that decides which one is
 * live.
 */
#include "content/scenes/battle/BattleCameras.h"

#include <cmath>
#include <string>

#include "content/scenes/ObjectBuilder.h"
#include "content/scenes/battle/BattleField.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FollowOffsetBody.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/math/Mathf.h"
#include "game/framework/camera/CameraManager.h"

namespace content {

using namespace engine;

namespace {

// GameCam alone gets the higher priority, so the battle opens on it.
constexpr int FIRST_VIEW_PRIORITY = 10;
constexpr int OTHER_VIEW_PRIORITY = 0;
constexpr float BLEND_SECONDS = 1.2f;
// The bullet camera stands on the drag camera's side of the field, nearer.
const Vector3 BULLET_VIEW_OFFSET{0.0f, 9.0f, -80.0f};
constexpr float BULLET_VIEW_FOV = 24.0f;

// Looks along +z, down at the followed point from an offset above and behind it.
Vector3 SideViewAngles(const Vector3& offset) {
    // Turns the offset into the pitch that puts the followed point in the middle of the view. For
    // the bullet camera, 9 up and 80 back give atan2(9, 80), about 6.4 degrees. Yaw stays 0, so
    // this holds only for offsets whose x is 0 and whose z is negative.
    return {std::atan2(offset.y, -offset.z) * Mathf::RAD2DEG, 0.0f, 0.0f};
}

VirtualCamera& MakeView(Transform& rig, const std::string& name, int priority) {
    GameObject& object = objects::MakeObject({.name = name, .parent = &rig});
    VirtualCamera& camera = object.AddComponent<VirtualCamera>();
    camera.Priority = priority;
    return camera;
}

VirtualCamera& MakeFieldView(Transform& rig, const std::string& name, int priority) {
    VirtualCamera& camera = MakeView(rig, name, priority);
    const FieldView view = BattleFieldView();
    camera.transform().SetPosition(view.position);
    camera.transform().SetEulerAngles(view.eulerAngles);
    camera.fieldOfView = view.fieldOfView;
    return camera;
}

VirtualCamera& MakeFollowView(Transform& rig, const std::string& name, const Vector3& offset, float fov) {
    VirtualCamera& camera = MakeView(rig, name, OTHER_VIEW_PRIORITY);
    // No position is set here, since the body derives it from the followed point and this offset.
    // The angles are fixed once, from the offset given at build time.
    camera.gameObject().AddComponent<FollowOffsetBody>().followOffset = offset;
    camera.transform().SetEulerAngles(SideViewAngles(offset));
    camera.fieldOfView = fov;
    return camera;
}

}  // namespace

void BuildCameraRig(Camera& mainCamera, Transform& bulletCamTarget) {
    if (auto* brain = mainCamera.gameObject().GetComponent<CameraBrain>()) {
        brain->defaultBlend = {.style = CameraBlendDefinition::Style::EaseInOut, .time = BLEND_SECONDS};
    }
    GameObject& rigObject = GameObject::Create("CameraManager");
    Transform& rig = rigObject.transform();
    objects::MakeObject({.name = "Impulse", .parent = &rig}).AddComponent<ImpulseSource>();

    // Added before the views, because the drag camera reads its starting offset from the manager.
    game::CameraManager& manager = rigObject.AddComponent<game::CameraManager>();
    // This local does not hide the game namespace: a name in front of :: is looked up among
    // namespaces and types only, so game::CameraManager below still resolves.
    VirtualCamera& game = MakeFieldView(rig, "GameCam", FIRST_VIEW_PRIORITY);
    VirtualCamera& selection = MakeFieldView(rig, "SelectionCam", OTHER_VIEW_PRIORITY);
    VirtualCamera& enemy = MakeFieldView(rig, "EnemyCam", OTHER_VIEW_PRIORITY);
    VirtualCamera& area = MakeFieldView(rig, "AreaCam", OTHER_VIEW_PRIORITY);
    // The drag camera starts at the rig's narrowest framing and eases from there with the pull.
    VirtualCamera& drag = MakeFollowView(rig, "DragCam", manager.minOffset, game::CameraManager::NARROW_FOV);
    VirtualCamera& bullet = MakeFollowView(rig, "BulletCam", BULLET_VIEW_OFFSET, BULLET_VIEW_FOV);
    // The bullet camera's target is known now; the drag camera gets none here.
    bullet.Follow = &bulletCamTarget;

    manager.mainCam = &mainCamera;
    manager.gameCam = &game;
    manager.dragCam = &drag;
    manager.selectionCam = &selection;
    manager.bulletCam = &bullet;
    manager.enemyCam = &enemy;
    manager.areaCam = &area;
}

}  // namespace content
