/*
 * SetUp finds the brain and the colliders and makes the first camera live, so it has to run before
 * the methods that use currentCamera. From then on SwitchCamera moves currentCamera and its index
 * together, and follow targets and shakes go to the camera that is live at the time of the call.
 * The field of view comes from the saved setting in Start and later from the change event; it is
 * written to all cameras, so a switch does not alter it.
 */
#include "game/player/Camera/VirtualCameraControllerQXNew.h"

#include "engine/camera/ThirdPersonFollow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/core/Managers/DataManagerQXNew.h"
#include "game/core/Managers/GameplayManagerQXNew.h"

void VirtualCameraControllerQXNew::SetUp() {
    if (engine::Camera* main = engine::Camera::Main()) mainCamera = main->GetComponent<engine::CameraBrain>();
    // Emptied first, so that running SetUp again does not list the same colliders twice.
    colliders.clear();
    for (engine::CameraCollider* collider :
         gameObject().GetComponentsInChildren<engine::CameraCollider>(true))
        colliders.emplace_back(collider);
    currentCameraIndex = 0;
    currentCamera = cameras.empty() ? engine::Ref<engine::VirtualCamera>() : cameras.front();
    // All go off before the first goes on, whatever content left enabled, so that one camera alone
    // is live.
    for (auto& camera : cameras)
        camera->SetEnabled(false);
    currentCamera->SetEnabled(true);
}

void VirtualCameraControllerQXNew::Start() {
    // Applies the saved setting now instead of waiting for the player to change it.
    if (const DataManagerQXNew* data = DataManagerQXNew::Ins()) UpdateFovSetting(data->FOVSeting());
    // Owned, so a controller destroyed with its scene stops hearing the settings slider.
    DataManagerQXNew::OnChangeFOV().Subscribe(*this, [this](float percent) { UpdateFovSetting(percent); });
}

void VirtualCameraControllerQXNew::SetCameraFollow(engine::Transform* target, bool switchCam) {
    // The switch comes first so that target goes to the newly live camera; the one left behind
    // keeps the target it had.
    if (switchCam) SwitchCamera();
    currentCamera->SetFollow(target);
    currentCamera->SetLookAt(target);
}

void VirtualCameraControllerQXNew::SwitchCamera() {
    currentCamera->SetEnabled(false);
    // With three cameras the index goes 0, 1, 2, 0. With a single camera it stays 0, and the
    // camera just disabled is enabled again.
    currentCameraIndex = (currentCameraIndex + 1) % static_cast<int>(cameras.size());
    currentCamera = cameras[currentCameraIndex];
    currentCamera->SetEnabled(true);
}

bool VirtualCameraControllerQXNew::IsFollowing(const engine::Transform* target) const {
    const engine::Transform* follow = currentCamera->Follow();
    // A camera that follows nothing gives false, even when target is null as well.
    return follow && follow == target;
}

float VirtualCameraControllerQXNew::TimeChangeCamera() const {
    const engine::CameraBrain* brain = mainCamera.Get();
    return brain ? brain->DefaultBlend().time : 0;
}

void VirtualCameraControllerQXNew::SetFOV(float value) {
    for (auto& camera : cameras)
        camera->SetFieldOfView(value);
}

void VirtualCameraControllerQXNew::UpdateFovSetting(float percent) {
    // With the default limits, a setting of 0.25 gives 40 + 40 * 0.25 = 50 degrees. percent is not
    // clamped here, so a value outside 0 to 1 goes past the limits.
    SetFOV(minFOV + (maxFOV - minFOV) * percent);
}

void VirtualCameraControllerQXNew::SetFollowDistance(float distance) {
    for (auto& camera : cameras)
        camera->GetComponent<engine::ThirdPersonFollow>()->SetCameraDistance(distance);
}

void VirtualCameraControllerQXNew::ResetBaseViewDistance() {
    const GameplayManagerQXNew* gameplay = GameplayManagerQXNew::Ins();
    const DataManagerQXNew* data = DataManagerQXNew::Ins();
    if (!gameplay || !data) {
        engine::Log::Warning(DebugName() + ": no gameplay or data manager: the follow distance stays");
        return;
    }
    SetFollowDistance(gameplay->GetViewConfig(data->IsTPS()).CameraDistance);
}

void VirtualCameraControllerQXNew::ToggleColliderNew(bool value) {
    for (auto& collider : colliders)
        collider->SetEnabled(value);
}

void VirtualCameraControllerQXNew::CameraBigShake(float duration) {
    Shake(bigShakeMagnitude, duration);
}

void VirtualCameraControllerQXNew::CameraSmallShake() {
    Shake(smallShakeMagnitude, smallShakeDuration);
}

void VirtualCameraControllerQXNew::Shake(float magnitude, float duration) {
    _channelPerlin = currentCamera->GetComponent<engine::CameraNoise>();
    // Sets the gain instead of adding to it, so a new shake replaces the strength of one still
    // running on this camera.
    _channelPerlin->SetAmplitudeGain(magnitude);
    StartRoutine(ResetShake(_channelPerlin, duration));
}

engine::Routine VirtualCameraControllerQXNew::ResetShake(engine::Ref<engine::CameraNoise> noise,
                                                         float delay) {
    co_await engine::WaitForSeconds{delay};
    // The camera may have been destroyed during the wait, and then there is nothing to fade.
    engine::CameraNoise* target = noise.Get();
    if (!target) co_return;
    // At the default values a small shake holds gain 1 for 0.2 seconds and then fades to 0 over 1
    // second, 1.2 seconds in all.
    engine::Tweens::To<float>([noise] { return noise->AmplitudeGain(); },
                              [noise](float gain) { noise->SetAmplitudeGain(gain); }, 0.0f, kShakeFadeSeconds)
        .SetTarget(*target);
}
