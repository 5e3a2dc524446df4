/*
 * Moves the real camera to follow the live virtual camera, blending when the live one changes. The
 * last output is kept between frames, as the start of the next blend.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

void CameraBrain::OnEnable() {
    Engine::System<VirtualCameraSystem>().Enabled(*this);
}

void CameraBrain::OnDisable() {
    if (auto* system = Engine::FindSystem<VirtualCameraSystem>()) system->Disabled(*this);
}

void CameraBrain::UpdateCamera(float deltaTime) {
    // Counted before the switch below, so a new blend starts at weight 0.
    if (blending_) blendElapsed_ += deltaTime;

    VirtualCamera* live = Engine::System<VirtualCameraSystem>().LiveCamera();
    // The first camera ever live is cut to, as there is no output yet to blend from.
    if (live != active_.Get()) {
        // Blend from wherever the camera is now, even from the middle of another blend.
        blending_ = hasOutput_ && live && !defaultBlend_.IsCut();
        blendFrom_ = output_;
        blendElapsed_ = 0;
        active_ = live;
        if (live) live->BecameLive();
    }
    // With no live camera the transform stays where it was.
    if (!live) return;

    // The new camera keeps updating during a blend, so the blend heads for a moving target.
    live->UpdateState(deltaTime);
    output_ = live->State();
    if (blending_) {
        output_ = CameraState::Lerp(blendFrom_, output_, defaultBlend_.Weight(blendElapsed_));
        blending_ = blendElapsed_ < defaultBlend_.time;
    }
    hasOutput_ = true;

    transform().SetPositionAndRotation(output_.position, output_.rotation);
    if (auto* camera = GetComponent<Camera>()) camera->SetFieldOfView(output_.fieldOfView);
}

}  // namespace engine
