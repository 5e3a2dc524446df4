/*
 * Moves one shared weight towards its target each frame and writes it to both arms, for position
 * and rotation alike. SetIK supplies only the pose.
 */
#include "game/player/Character/PlayerIKQXNew.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

void PlayerIKQXNew::Update() {
    if (!ik) return;
    // The clamp prevents overshoot: at a rate of 10, 0.05 s covers half the gap and 0.2 s lands on
    // the target.
    currentHandWeight =
        engine::Mathf::Lerp(currentHandWeight, targetHandWeight,
                            engine::Mathf::Clamp01(engine::Time::DeltaTime() * handWeightChange));
    for (engine::BipedLimb hand : {engine::BipedLimb::LeftArm, engine::BipedLimb::RightArm}) {
        engine::IKEffector& effector = ik->Effector(hand);
        effector.positionWeight = currentHandWeight;
        effector.rotationWeight = currentHandWeight;
    }
}

void PlayerIKQXNew::SetIK(int type, engine::Vector3 position, engine::Quaternion rotation) {
    if (!ik) return;
    engine::IKEffector& effector = GetIKEffector(type);
    effector.position = position;
    effector.rotation = rotation;
}

engine::IKEffector& PlayerIKQXNew::GetIKEffector(int type) {
    return ik->Effector(type == 0 ? engine::BipedLimb::RightArm : engine::BipedLimb::LeftArm);
}
