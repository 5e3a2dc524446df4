/*
 * Turns the ground below each animated foot into a position and rotation target on the matching
 * BipedIK leg effector. Both weights are zeroed before the cast, so a leg without a foot bone or
 * without ground in range keeps its animated pose.
 */
#include "engine/ik/GrounderIK.h"

#include "engine/core/GameObject.h"
#include "engine/ik/BipedIK.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void GrounderIK::PlaceFeet(BipedIK& ik) const {
    for (BipedLimb leg : {BipedLimb::LeftLeg, BipedLimb::RightLeg}) {
        IKEffector& effector = ik.Effector(leg);
        effector.positionWeight = effector.rotationWeight = 0;
        Transform* foot = ik.LimbEnd(leg);
        if (!foot || weight_ <= 0) continue;

        // The sole's height relative to the character's base, which the animation keeps level.
        Vector3 sole = foot->Position() - Vec3::up * footHeight_;
        float baseHeight = ik.transform().Position().y;
        float lift = sole.y - baseHeight;
        Vector3 origin{sole.x, baseHeight + maxStep_, sole.z};
        RaycastHit ground;
        QueryFilter filter{groundLayers_, QueryTriggerInteraction::Ignore};
        if (!Engine::System<PhysicsWorld>().Raycast(origin, Vec3::down, ground, 2 * maxStep_, filter))
            continue;

        // With the base at 0, a foot bone at 0.3 and a foot height of 0.1, the lift is 0.2; ground
        // found at 0.25 then puts the bone at 0.25 + 0.2 + 0.1 = 0.55.
        effector.position = {foot->Position().x, ground.point.y + lift + footHeight_, foot->Position().z};
        effector.rotation = Quat::FromToRotation(Vec3::up, ground.normal) * foot->Rotation();
        effector.positionWeight = effector.rotationWeight = weight_;
    }
}

void GrounderIK::OnDisable() {
    if (auto* ik = GetComponent<BipedIK>()) {
        for (BipedLimb leg : {BipedLimb::LeftLeg, BipedLimb::RightLeg}) {
            ik->Effector(leg).positionWeight = ik->Effector(leg).rotationWeight = 0;
        }
    }
}

}  // namespace engine
