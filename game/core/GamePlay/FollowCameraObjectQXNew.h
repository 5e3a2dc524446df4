#pragma once
// A billboard: turns with the main camera every frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class FollowCameraObjectQXNew : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> _camera;  // the main camera when this started
};
