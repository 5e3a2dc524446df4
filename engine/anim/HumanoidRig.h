#pragma once
// Puts the Animator's humanoid pose on bone objects every frame, right after the animators
// run, so that IK in the late update adjusts the frame's pose. Bones are the descendants
// named as the bones ("Hips", "LeftHand"; see HumanBoneName), bound on first need (the first
// pose or Bone() call), so a scene file may list them after the character; a character
// without any gets a default figure of primitive shapes. The animator is the one on the same
// object.
#include <array>

#include "engine/anim/HumanoidPose.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Animator;

class HumanoidRig : public Behaviour {
public:
    HumanoidRig() = default;
    // A copy binds its own bones and animator on first need.
    HumanoidRig(const HumanoidRig& other) : Behaviour(other) {}

    // Null for a bone the character has no object for.
    Transform* Bone(HumanBone bone);

    // Moves the bones to the pose, which is in the space of the rig's object.
    void ApplyPose(const HumanoidPose& pose);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;
    // The animator's latest pose, when there is an animator playing.
    void ApplyAnimatorPose();
    void EnsureBound();
    bool BindByName();
    void BuildDefaultFigure();

    std::array<Ref<Transform>, HumanBoneCount> bones_;
    bool bound_ = false;
    Ref<Animator> animator_;
};

}  // namespace engine
