#pragma once
// The battle scene's camera rig: the rendering camera and one virtual camera per view. A view is
// made live by priority (99 for it, 0 for the rest) and the brain blends to it. While aiming, the
// drag camera widens its framing with the pull; the zoom eases linearly in the frame time.

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/framework/core/MonoSingleton.h"

namespace engine {
class Camera;
class FollowOffsetBody;
class ImpulseSource;
class Transform;
class VirtualCamera;
}  // namespace engine

namespace game {

class CameraManager : public MonoSingleton<CameraManager> {
public:
    enum class CamType : int { Normal = 0, Drag = 1, Bullet = 2, Selection = 3, Enemy = 4, Area = 5 };

    static constexpr int LIVE_PRIORITY = 99;
    static constexpr int IDLE_PRIORITY = 0;
    static constexpr float NARROW_FOV = 8.0f;
    static constexpr float WIDE_FOV = 23.3f;
    // A pull of 1 / 1.4 screen widths or more frames widest.
    static constexpr float PULL_TO_ZOOM = 1.4f;
    static constexpr float PLAYER_BULLET_OFFSET_X = 3.0f;

    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::VirtualCamera> gameCam;
    engine::Ref<engine::VirtualCamera> dragCam;
    engine::Ref<engine::VirtualCamera> selectionCam;
    engine::Ref<engine::VirtualCamera> bulletCam;
    engine::Ref<engine::VirtualCamera> enemyCam;
    engine::Ref<engine::VirtualCamera> areaCam;
    engine::Ref<engine::Transform> group1Target;       // not read
    engine::Ref<engine::ImpulseSource> impulseSource;  // found at creation
    engine::Vector3 minOffset{3.95f, 23.3f, -190.27f};
    engine::Vector3 maxOffset{11.5f, 23.3f, -190.27f};
    float smoothSpeed = 2.0f;
    engine::Vector3 currentOffset{3.95f, 23.3f, -190.27f};
    float currentFOV = NARROW_FOV;
    float targetDistance = 0.0f;                                // the pull being framed, in screen widths
    engine::Ref<engine::FollowOffsetBody> transposerBulletCam;  // found at creation
    bool isDragCam = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Makes that view the only live one; an unknown value changes nothing.
    void SetCam(CamType camType);
    // Aims the drag camera at `target`; the player's aim also opens the drag hint.
    void SetDragCam(engine::Ref<engine::Transform> target, bool isForEnemy);
    void SetBulletCamOffset(bool isPlayerBullet);
    void UpdateCamera(float distance);

    // The rig's camera while a CameraManager is registered, else the platform's main camera.
    static engine::Camera* GetMainCamera();
    // Stick input turned into a ground-plane direction relative to the rendering camera.
    engine::Vector3 ConvertToCameraRelativeInput(const engine::Vector2& input) const;

    void Shake(float strength);
    void Shake(const engine::Vector3& velocity);

private:
    void OnRoundFinished();
    void StepDragZoom(float deltaTime);
    engine::VirtualCamera* CameraFor(CamType camType) const;
};

}  // namespace game
