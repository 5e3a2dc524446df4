#include "engine/anim/HumanoidRig.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

namespace {
// A bone's shape in the default figure, on a child of the bone so that its scale stays off
// the bones below. Capsules are 2 tall unscaled, so their Y scale is half the length.
struct BoneShape {
    PrimitiveType type;
    Vector3 centre;
    Vector3 scale;
};

constexpr std::array<BoneShape, HumanBoneCount> shapes{{
    {PrimitiveType::Cube, {0, 0.02f, 0}, {0.32f, 0.2f, 0.2f}},         // hips
    {PrimitiveType::Cube, {0, 0.22f, 0}, {0.36f, 0.42f, 0.22f}},       // chest
    {PrimitiveType::Sphere, {0, 0.13f, 0}, {0.24f, 0.26f, 0.24f}},     // head
    {PrimitiveType::Capsule, {0, -0.14f, 0}, {0.1f, 0.16f, 0.1f}},     // left upper arm
    {PrimitiveType::Capsule, {0, -0.13f, 0}, {0.09f, 0.15f, 0.09f}},   // left forearm
    {PrimitiveType::Sphere, {0, -0.05f, 0}, {0.09f, 0.12f, 0.09f}},    // left hand
    {PrimitiveType::Capsule, {0, -0.14f, 0}, {0.1f, 0.16f, 0.1f}},     // right upper arm
    {PrimitiveType::Capsule, {0, -0.13f, 0}, {0.09f, 0.15f, 0.09f}},   // right forearm
    {PrimitiveType::Sphere, {0, -0.05f, 0}, {0.09f, 0.12f, 0.09f}},    // right hand
    {PrimitiveType::Capsule, {0, -0.225f, 0}, {0.14f, 0.25f, 0.14f}},  // left thigh
    {PrimitiveType::Capsule, {0, -0.21f, 0}, {0.12f, 0.23f, 0.12f}},   // left shin
    {PrimitiveType::Cube, {0, 0, 0.05f}, {0.11f, 0.06f, 0.24f}},       // left foot
    {PrimitiveType::Capsule, {0, -0.225f, 0}, {0.14f, 0.25f, 0.14f}},  // right thigh
    {PrimitiveType::Capsule, {0, -0.21f, 0}, {0.12f, 0.23f, 0.12f}},   // right shin
    {PrimitiveType::Cube, {0, 0, 0.05f}, {0.11f, 0.06f, 0.24f}},       // right foot
}};

std::shared_ptr<Material> FigureMaterial() {
    static const auto material = [] {
        auto m = std::make_shared<Material>("Default-Figure");
        m->SetMainColor({0.85f, 0.75f, 0.65f, 1});
        return m;
    }();
    return material;
}

Transform* FindDescendant(const Transform& parent, std::string_view name) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Transform* child = parent.GetChild(i);
        if (child->gameObject().Name() == name) return child;
        if (Transform* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}
}  // namespace

Transform* HumanoidRig::Bone(HumanBone bone) {
    EnsureBound();
    return bones_[static_cast<int>(bone)].Get();
}

void HumanoidRig::EnsureBound() {
    if (bound_) return;
    bound_ = true;
    if (!BindByName()) BuildDefaultFigure();
}

void HumanoidRig::OnEnable() {
    Engine::System<AnimatorSystem>().Add(*this);
}

void HumanoidRig::OnDisable() {
    if (auto* system = Engine::FindSystem<AnimatorSystem>()) system->Remove(*this);
}

bool HumanoidRig::BindByName() {
    std::string missing;
    bool any = false;
    for (int i = 0; i < HumanBoneCount; ++i) {
        std::string_view name = HumanBoneName(static_cast<HumanBone>(i));
        bones_[i] = FindDescendant(transform(), name);
        any = any || bones_[i];
        if (!bones_[i]) missing += (missing.empty() ? "" : ", ") + std::string(name);
    }
    if (any && !missing.empty())
        Log::Warning(Format("HumanoidRig on {0}: no bone objects for {1}", Name(), missing));
    return any;
}

void HumanoidRig::BuildDefaultFigure() {
    const HumanoidPose standing;
    // Parents come first in the bone order, so each bone's parent exists when it is made.
    for (int i = 0; i < HumanBoneCount; ++i) {
        auto bone = static_cast<HumanBone>(i);
        Transform* parent =
            bone == HumanBone::Hips ? &transform() : bones_[static_cast<int>(ParentBone(bone))].Get();
        Transform& boneTransform = GameObject::Create(std::string(HumanBoneName(bone)), parent)->transform();
        boneTransform.SetLocalPositionAndRotation(standing.Local(bone).position,
                                                  standing.Local(bone).rotation);
        bones_[i] = boneTransform;

        const BoneShape& shape = shapes[i];
        GameObject* visual = GameObject::Create(std::string(HumanBoneName(bone)) + "Shape", &boneTransform);
        visual->transform().SetLocalPosition(shape.centre);
        visual->transform().SetLocalScale(shape.scale);
        visual->AddComponent<MeshFilter>().SetMesh(GetPrimitiveMesh(shape.type));
        visual->AddComponent<MeshRenderer>().SetSharedMaterial(FigureMaterial());
    }
}

void HumanoidRig::ApplyAnimatorPose() {
    if (!animator_) animator_ = GetComponent<Animator>();
    if (animator_ && animator_->IsActiveAndEnabled()) ApplyPose(animator_->Pose());
}

void HumanoidRig::ApplyPose(const HumanoidPose& pose) {
    EnsureBound();
    const Transform& root = transform();
    // Set in world space, parents first, so that bones nested in any way land the same.
    for (int i = 0; i < HumanBoneCount; ++i) {
        Transform* bone = bones_[i].Get();
        if (!bone) continue;
        BoneTransform model = pose.ModelSpace(static_cast<HumanBone>(i));
        bone->SetPositionAndRotation(root.TransformPoint(model.position), root.Rotation() * model.rotation);
    }
}

}  // namespace engine
