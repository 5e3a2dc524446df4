/*
 * Builds a complete camera rig from a JSON template, instantiates it and checks the result after
 * one frame. Data runs from the document through ContentBuilder to a template, from there to a
 * copy, and then through the virtual camera and the brain to the real camera. The expected values
 * therefore cover field parsing, references between objects and the camera system together.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraCollider.h"
#include "engine/camera/CameraTypes.h"
#include "engine/camera/ThirdPersonFollow.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/Instantiate.h"
#include "engine/data/ContentBuilder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

class AuthoredRigTest : public testing::EngineWith<PhysicsWorld, VirtualCameraSystem> {
protected:
    // The template refers to components by type name, so these names must be registered before
    // BuildTemplate meets them.
    AuthoredRigTest() {
        RegisterRenderTypes();
        RegisterCameraTypes();
    }
};

TEST_F(AuthoredRigTest, ATemplateAuthorsTheWholeRig) {
    // References such as "follow": "hero" and "parent" use the id, not the name, and ids need not
    // match names.
    Json document = Json::parse(R"({"objects": [
        {"id": "rig", "name": "Rig"},
        {"id": "eye", "name": "Main Camera", "tag": "MainCamera", "components": [
            {"type": "Camera", "fields": {"fieldOfView": 50, "farClipPlane": 300}},
            {"type": "CameraBrain", "fields": {"defaultBlend": {"style": 1, "time": 0.75}}}]},
        {"id": "hero", "name": "Hero", "position": {"x": 3, "y": 0, "z": 0}},
        {"id": "follow", "name": "Follow Camera", "parent": "hero", "components": [
            {"type": "VirtualCamera", "fields": {"priority": 20, "follow": "hero", "fieldOfView": 70}},
            {"type": "ThirdPersonFollow", "fields": {"cameraDistance": 5, "shoulderOffset": {"x": 0, "y": 2, "z": 0},
                                                     "damping": 0}},
            {"type": "CameraCollider", "fields": {"collideAgainst": 8, "cameraRadius": 0.3}}]}]})");
    auto rig = ContentBuilder("Rig.json").BuildTemplate(document);
    ASSERT_NE(rig, nullptr);

    GameObject* copy = Instantiate(rig->Root());
    // The brain moves the camera and sets its lens during a frame, so nothing below would hold
    // before this step.
    Step();

    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->FarClipPlane(), 300);
    // The virtual camera's 70 replaces the 50 written on the Camera, while the far plane of 300
    // above is left alone.
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 70) << "the live camera's lens";
    auto* brain = camera->GetComponent<CameraBrain>();
    EXPECT_EQ(brain->DefaultBlend().style, CameraBlend::Style::Linear);
    EXPECT_FLOAT_EQ(brain->DefaultBlend().time, 0.75f);

    auto* vcam = copy->GetComponentInChildren<VirtualCamera>();
    EXPECT_EQ(vcam->Follow(), copy->transform().Find("Hero")) << "the copy follows its own hero";
    // The authored value is a bit mask: 8 is 1 << 3, which is layer 3 alone.
    EXPECT_EQ(vcam->GetComponent<CameraCollider>()->CollideAgainst(), LayerMask::Of(3));
    // The hero stands at (3, 0, 0); the shoulder adds 2 upwards and the distance takes 5 backwards
    // along z, giving (3, 2, -5). With damping 0 the camera arrives in a single step.
    Vector3 position = camera->transform().Position();
    EXPECT_NEAR(position.x, 3, 1e-4f);
    EXPECT_NEAR(position.y, 2, 1e-4f);
    EXPECT_NEAR(position.z, -5, 1e-4f);
}

}  // namespace
}  // namespace engine
