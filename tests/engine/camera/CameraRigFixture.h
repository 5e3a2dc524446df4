#pragma once
// A main camera with a brain, and virtual cameras made to order.
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

namespace engine::testing {

class CameraRigFixture : public EngineWith<PhysicsWorld, VirtualCameraSystem> {
protected:
    CameraRigFixture() {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        camera = &go->AddComponent<Camera>();
        brain = &go->AddComponent<CameraBrain>();
    }

    // A camera with no body, standing at position and facing +Z.
    VirtualCamera& NewVirtualCamera(const char* name, Vector3 position = {}, float fieldOfView = 60) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        auto& vcam = go->AddComponent<VirtualCamera>();
        vcam.SetFieldOfView(fieldOfView);
        return vcam;
    }

    Camera* camera;
    CameraBrain* brain;
};

}  // namespace engine::testing
