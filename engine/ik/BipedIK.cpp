/*
 * Bends a biped's arms and legs toward effector targets, each limb being a chain of three bones.
 * The chains come from SetLimb, or from a humanoid rig through SetLimbs. LateUpdate lets an
 * enabled grounder place the feet, then Solve blends each limb from its current pose by the
 * effector's weights.
 */
#include "engine/ik/BipedIK.h"

#include "engine/anim/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/ik/GrounderIK.h"
#include "engine/ik/TwoBoneIK.h"

namespace engine {

void BipedIK::SetLimb(BipedLimb limb, Transform* upper, Transform* lower, Transform* end) {
    chains_[static_cast<size_t>(limb)] = {upper, lower, end};
}

void BipedIK::SetLimbs(HumanoidRig& rig) {
    auto limb = [&](BipedLimb limb, HumanBone upper, HumanBone lower, HumanBone end) {
        SetLimb(limb, rig.Bone(upper), rig.Bone(lower), rig.Bone(end));
    };
    limb(BipedLimb::LeftArm, HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand);
    limb(BipedLimb::RightArm, HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand);
    limb(BipedLimb::LeftLeg, HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot);
    limb(BipedLimb::RightLeg, HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot);
}

Transform* BipedIK::LimbEnd(BipedLimb limb) const {
    return chains_[static_cast<size_t>(limb)].end.Get();
}

void BipedIK::LateUpdate() {
    auto* grounder = GetComponent<GrounderIK>();
    // Runs before Solve so that what the grounder sets on this component takes effect in the same
    // frame.
    if (grounder && grounder->Enabled()) grounder->PlaceFeet(*this);
    Solve();
}

void BipedIK::Solve() {
    Vector3 forward = transform().Forward();
    for (size_t i = 0; i < chains_.size(); ++i) {
        // Chains and effectors share the BipedLimb value as index. The leg test below relies on
        // both legs coming after both arms in that enum.
        const Chain& chain = chains_[i];
        const IKEffector& effector = effectors_[i];
        if (!chain.upper || !chain.lower || !chain.end) continue;
        if (effector.positionWeight > 0) {
            // Elbows bend back and knees forward when the limb starts out straight.
            bool leg = i >= static_cast<size_t>(BipedLimb::LeftLeg);
            // The weight moves the target, not the solved pose: at 0.25 the limb reaches for a
            // point a quarter of the way from its current end to the effector.
            Vector3 target = Vec3::Lerp(chain.end->Position(), effector.position, effector.positionWeight);
            SolveTwoBoneIK(*chain.upper, *chain.lower, *chain.end, target, leg ? forward : -forward);
        }
        // Done after the position solve, so the solve cannot turn the end bone away from this
        // rotation.
        if (effector.rotationWeight > 0) {
            chain.end->SetRotation(
                Quat::Slerp(chain.end->Rotation(), effector.rotation, effector.rotationWeight));
        }
    }
}

}  // namespace engine
