#pragma once
// Puts the Animator's humanoid pose on bone objects every frame, right after the animators
// run, so that IK in the late update adjusts the frame's pose. Bones are the descendants
// named as the bones ("Hips", "LeftHand"; see HumanBoneName), bound when the rig wakes; a
// character without any gets a default figure of primitive shapes. The animator is the one on
// the same object.
#include <array>

#include "engine/anim/HumanoidPose.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Animator;

class HumanoidRig : public Behaviour {
public:
    // Null for a bone the character has no object for.
    Transform* Bone(HumanBone bone) const { return bones_[static_cast<int>(bone)].Get(); }

    // Moves the bones to the pose, which is in the space of the rig's object.
    void ApplyPose(const HumanoidPose& pose);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // A copy follows its own animator (its bones are bound again when it wakes).
    void RemapReferences(const CloneMap& map) override;

private:
    friend class AnimatorSystem;
    // The animator's latest pose, when there is an animator playing.
    void ApplyAnimatorPose();
    bool BindByName();
    void BuildDefaultFigure();

    std::array<Ref<Transform>, HumanBoneCount> bones_;
    Ref<Animator> animator_;
};

}  // namespace engine
