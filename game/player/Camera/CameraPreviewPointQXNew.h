#pragma once
// A scene marker that points the live camera at itself before its first frame.
#include "engine/core/Behaviour.h"

class CameraPreviewPointQXNew : public engine::Behaviour {
public:
    void Start() override;
};
