#pragma once
// Sits on an object with a Camera and drives it from the live virtual camera, blending over
// the default blend whenever the live camera changes. Updates at the cameras stage in game time.
#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"

namespace engine {

class VirtualCamera;

class CameraBrain : public Behaviour {
public:
    const CameraBlend& DefaultBlend() const { return defaultBlend_; }
    void SetDefaultBlend(CameraBlend blend) { defaultBlend_ = blend; }

    void Fields(FieldVisitor& v) { v.Field("defaultBlend", defaultBlend_); }

    VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blending_; }
    // What the camera was given last.
    const CameraState& Output() const { return output_; }

    void UpdateCamera(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    CameraBlend defaultBlend_;
    Ref<VirtualCamera> active_;
    bool hasOutput_ = false;
    CameraState output_;
    bool blending_ = false;
    CameraState blendFrom_;
    float blendElapsed_ = 0;
};

}  // namespace engine
