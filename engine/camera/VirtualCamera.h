#pragma once
// A camera position the brain on the real camera can take. Of the enabled virtual cameras the
// one with the highest priority is live (the most recently enabled among equals); the brain
// blends to it when it changes.
// Its pose comes from a ThirdPersonFollow on the same object when there is one and a follow
// target is set; otherwise from its own transform, turned to face the look-at target when set.
// A CameraCollider and a CameraNoise on the same object then adjust it, in that order.
#include "engine/camera/CameraState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class VirtualCamera : public Behaviour {
public:
    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }
    Transform* Follow() const { return follow_.Get(); }
    void SetFollow(Transform* target) { follow_ = target; }
    Transform* LookAt() const { return lookAt_.Get(); }
    void SetLookAt(Transform* target) { lookAt_ = target; }
    float FieldOfView() const { return fieldOfView_; }  // lens, vertical degrees
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }

    void Fields(FieldVisitor& v) {
        v.Field("priority", priority_);
        v.Field("follow", follow_);
        v.Field("lookAt", lookAt_);
        v.Field("fieldOfView", fieldOfView_);
    }

    bool IsLive() const;
    // The pose computed by the last update.
    const CameraState& State() const { return state_; }

    // Called by the brain: the first update after going live starts without damping.
    void BecameLive();
    void UpdateState(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    int priority_ = 10;
    Ref<Transform> follow_;
    Ref<Transform> lookAt_;
    float fieldOfView_ = 60;
    CameraState state_;
};

}  // namespace engine
