#pragma once
// The humanoid rig's bones as local transforms (each relative to its parent bone, the hips
// relative to the animator's object), in metres for a figure about 1.8 m tall standing on
// its object's origin, facing +Z.
#include <array>
#include <string_view>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

enum class HumanBone {
    Hips,
    Spine,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    Count
};
inline constexpr int HumanBoneCount = static_cast<int>(HumanBone::Count);

// Hips for the hips, else the bone this one hangs from.
HumanBone ParentBone(HumanBone bone);
// The enumerator's name ("LeftUpperArm"), which is also the name of the bone's object.
std::string_view HumanBoneName(HumanBone bone);

struct BoneTransform {
    Vector3 position{0, 0, 0};
    Quaternion rotation = Quat::identity;
};

class HumanoidPose {
public:
    // Standing straight with the arms down.
    HumanoidPose();

    const BoneTransform& Local(HumanBone bone) const { return bones_[static_cast<int>(bone)]; }
    BoneTransform& Local(HumanBone bone) { return bones_[static_cast<int>(bone)]; }
    // The bone in the animator object's space (the parent chain applied).
    BoneTransform ModelSpace(HumanBone bone) const;

    // From a (weight 0) to b (weight 1), bone by bone.
    static HumanoidPose Blend(const HumanoidPose& a, const HumanoidPose& b, float weight);

private:
    std::array<BoneTransform, HumanBoneCount> bones_;
};

}  // namespace engine
