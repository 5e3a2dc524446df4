/*
 * Works out one camera's pose per update and reports its enabling and disabling to the camera
 * system, which picks the live one. The pose is built in a local state, written to the transform,
 * then shaken and stored.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraCollider.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/ThirdPersonFollow.h"
#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/GameObject.h"

namespace engine {

bool VirtualCamera::IsLive() const {
    auto* system = Engine::FindSystem<VirtualCameraSystem>();
    return system && system->LiveCamera() == this;
}

void VirtualCamera::OnEnable() {
    Engine::System<VirtualCameraSystem>().Enabled(*this);
}

void VirtualCamera::OnDisable() {
    // Looked up without requiring it, as the system may be absent by now.
    if (auto* system = Engine::FindSystem<VirtualCameraSystem>()) system->Disabled(*this);
}

void VirtualCamera::BecameLive() {
    if (auto* body = GetComponent<ThirdPersonFollow>()) body->ResetDamping();
}

void VirtualCamera::UpdateState(float deltaTime) {
    CameraState state{transform().Position(), transform().Rotation(), fieldOfView_};
    auto* body = GetComponent<ThirdPersonFollow>();
    if (body && follow_) {
        Vector3 shoulder = body->Apply(*follow_, state, deltaTime);
        // The collider needs the shoulder point as its pivot, so it acts only when following a
        // target.
        auto* collider = GetComponent<CameraCollider>();
        if (collider && collider->Enabled()) state.position = collider->Resolve(shoulder, state.position);
    } else if (lookAt_) {
        state.rotation = Quat::LookRotation(lookAt_->Position() - state.position);
    }
    // The transform shows the steady pose; the shake goes to the camera only.
    transform().SetPositionAndRotation(state.position, state.rotation);
    // Shake written to the transform would pile up, since the next update starts from it.
    if (auto* noise = GetComponent<CameraNoise>()) noise->Apply(state, deltaTime);
    state_ = state;
}

}  // namespace engine
