/*
 * Holds the rest skeleton as one constant table and takes from it the bone names, the parent
 * links, the default standing pose and the walk from a bone up to the hips. A pose stores only
 * local transforms; model space is worked out on request, and blending stays in local space.
 */
#include "engine/anim/HumanoidPose.h"

namespace engine {

namespace {
struct BoneRest {
    std::string_view name;
    HumanBone parent;
    Vector3 offset;
};

// Indexed by the HumanBone value, so the rows must keep the enum's order. Offsets add up down a
// chain: a foot rests at 0.95 - 0.05 - 0.45 - 0.42 = 0.03 m above the origin.
constexpr std::array<BoneRest, HumanBoneCount> rest{{
    {"Hips", HumanBone::Hips, {0, 0.95f, 0}},
    {"Spine", HumanBone::Hips, {0, 0.25f, 0}},
    {"Head", HumanBone::Spine, {0, 0.45f, 0}},
    {"LeftUpperArm", HumanBone::Spine, {-0.2f, 0.38f, 0}},
    {"LeftLowerArm", HumanBone::LeftUpperArm, {0, -0.28f, 0}},
    {"LeftHand", HumanBone::LeftLowerArm, {0, -0.26f, 0}},
    {"RightUpperArm", HumanBone::Spine, {0.2f, 0.38f, 0}},
    {"RightLowerArm", HumanBone::RightUpperArm, {0, -0.28f, 0}},
    {"RightHand", HumanBone::RightLowerArm, {0, -0.26f, 0}},
    {"LeftUpperLeg", HumanBone::Hips, {-0.1f, -0.05f, 0}},
    {"LeftLowerLeg", HumanBone::LeftUpperLeg, {0, -0.45f, 0}},
    {"LeftFoot", HumanBone::LeftLowerLeg, {0, -0.42f, 0}},
    {"RightUpperLeg", HumanBone::Hips, {0.1f, -0.05f, 0}},
    {"RightLowerLeg", HumanBone::RightUpperLeg, {0, -0.45f, 0}},
    {"RightFoot", HumanBone::RightLowerLeg, {0, -0.42f, 0}},
}};
}  // namespace

HumanBone ParentBone(HumanBone bone) {
    return rest[static_cast<int>(bone)].parent;
}

std::string_view HumanBoneName(HumanBone bone) {
    return rest[static_cast<int>(bone)].name;
}

HumanoidPose::HumanoidPose() {
    for (int i = 0; i < HumanBoneCount; ++i)
        bones_[i].position = rest[i].offset;
}

BoneTransform HumanoidPose::ModelSpace(HumanBone bone) const {
    BoneTransform result = Local(bone);
    // Bones are listed parents first, so walking up ends at the hips.
    for (HumanBone b = bone; b != HumanBone::Hips;) {
        b = ParentBone(b);
        const BoneTransform& parent = Local(b);
        // Each pass carries the result one frame further up, so the parent's rotation goes on the
        // left; swapping the factors would turn the bone about the wrong axes.
        result.position = parent.position + parent.rotation * result.position;
        result.rotation = parent.rotation * result.rotation;
    }
    return result;
}

HumanoidPose HumanoidPose::Blend(const HumanoidPose& a, const HumanoidPose& b, float weight) {
    HumanoidPose out;
    for (int i = 0; i < HumanBoneCount; ++i) {
        out.bones_[i].position = Vec3::Lerp(a.bones_[i].position, b.bones_[i].position, weight);
        out.bones_[i].rotation = Quat::Slerp(a.bones_[i].rotation, b.bones_[i].rotation, weight);
    }
    return out;
}

}  // namespace engine
