#pragma once
// Reaches hands and feet of a humanoid rig to their effectors after the frame's animation
// (in the late update). Each limb is a chain of three bone transforms; a limb without bones
// is left alone. A GrounderIK on the same object places the feet first when it is enabled.
// With a HumanoidRig the animator's pose is on the bones by then, so IK adjusts this frame's
// pose and the next frame's pose starts over from the animation.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/IKEffector.h"

namespace engine {

enum class BipedLimb { LeftArm, RightArm, LeftLeg, RightLeg };

class HumanoidRig;

class BipedIK : public Behaviour {
public:
    // upper, lower, end: shoulder, elbow, hand or hip, knee, foot.
    void SetLimb(BipedLimb limb, Transform* upper, Transform* lower, Transform* end);
    // All four limbs from the rig's arm and leg bones.
    void SetLimbs(HumanoidRig& rig);
    Transform* LimbEnd(BipedLimb limb) const;
    IKEffector& Effector(BipedLimb limb) { return effectors_[static_cast<size_t>(limb)]; }
    const IKEffector& Effector(BipedLimb limb) const { return effectors_[static_cast<size_t>(limb)]; }

    void Fields(FieldVisitor& v) {
        v.Field("leftArm", chains_[0]);
        v.Field("rightArm", chains_[1]);
        v.Field("leftLeg", chains_[2]);
        v.Field("rightLeg", chains_[3]);
    }

    // Applies every effector with a weight above 0 to the current pose.
    void Solve();
    void LateUpdate() override;

private:
    struct Chain {
        Ref<Transform> upper, lower, end;

        void Fields(FieldVisitor& v) {
            v.Field("upper", upper);
            v.Field("lower", lower);
            v.Field("end", end);
        }
    };
    std::array<Chain, 4> chains_;
    std::array<IKEffector, 4> effectors_;
};

}  // namespace engine
