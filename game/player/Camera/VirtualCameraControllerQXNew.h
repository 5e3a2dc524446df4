#pragma once
// Owns the player's virtual cameras: exactly one of them is enabled (live) at a time, and a
// change of live camera is what makes the brain on the main camera blend. Follow distance,
// field of view and collision are written to every camera of the list; shakes go to the live
// one and fade out after a wait of game time.
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraCollider.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "modules/zem/Extensions/Singleton.h"

class VirtualCameraControllerQXNew : public ZemExtension::Singleton<VirtualCameraControllerQXNew> {
public:
    static constexpr float kShakeFadeSeconds = 1;

    // At least one; each with a ThirdPersonFollow and a CameraNoise.
    std::vector<engine::Ref<engine::VirtualCamera>> cameras;
    float minFOV = 40;  // degrees at setting 0
    float maxFOV = 80;  // degrees at setting 1
    float bigShakeMagnitude = 2;
    float smallShakeMagnitude = 1;
    float smallShakeDuration = 0.2f;  // seconds of game time before the fade

    void Fields(engine::FieldVisitor& v) {
        v.Field("cameras", cameras);
        v.Field("minFOV", minFOV);
        v.Field("maxFOV", maxFOV);
        v.Field("bigShakeMagnitude", bigShakeMagnitude);
        v.Field("smallShakeMagnitude", smallShakeMagnitude);
        v.Field("smallShakeDuration", smallShakeDuration);
    }

    void SetUp() override;
    void Start() override;

    // The live camera follows and looks at target; with switchCam the next camera of the list
    // becomes live first, so the brain blends to it.
    void SetCameraFollow(engine::Transform* target, bool switchCam);
    // Disables the live camera and enables the next one, wrapping to the first.
    void SwitchCamera();
    bool IsFollowing(const engine::Transform* target) const;
    // The brain's default blend, seconds; 0 without a brain.
    float TimeChangeCamera() const;

    void SetFOV(float value);
    // percent: the saved field-of-view setting, 0 to 1.
    void UpdateFovSetting(float percent);
    void SetFollowDistance(float distance);
    // The follow distance of the view in play, from the game's view settings.
    void ResetBaseViewDistance();
    void ToggleColliderNew(bool value);

    void CameraBigShake(float duration);
    void CameraSmallShake();

    engine::VirtualCamera* CurrentCamera() const { return currentCamera.Get(); }
    int CurrentCameraIndex() const { return currentCameraIndex; }

private:
    void Shake(float magnitude, float duration);
    // Fades the noise of the camera that shake shook, whichever camera is live by then.
    engine::Routine ResetShake(engine::Ref<engine::CameraNoise> noise, float delay);

    engine::Ref<engine::CameraNoise> _channelPerlin;
    engine::Ref<engine::CameraBrain> mainCamera;
    engine::Ref<engine::VirtualCamera> currentCamera;
    int currentCameraIndex = 0;
    std::vector<engine::Ref<engine::CameraCollider>> colliders;
};
