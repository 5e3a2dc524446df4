#pragma once
// Scales its camera's orthographic size and field of view by how the screen's shape differs
// from the authored one.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "modules/zem/Common/CameraExtension.h"

namespace ZemExtension {

class AutoSizeCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> mainCamera;
    engine::Vector2 defaultScreen{1920, 1080};  // pixels
    AutoSizeMatchType matchType = AutoSizeMatchType::Width;

    void Awake() override;
    void UpdateSize();

    void Fields(engine::FieldVisitor& v) {
        v.Field("defaultScreen", defaultScreen);
        v.Field("matchType", matchType);
    }

private:
    float defaultOrthoSize = 0;
    float defaultFieldOfView = 0;
};

}  // namespace ZemExtension
