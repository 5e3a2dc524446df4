#pragma once
// Clicks buttons placed in the 3D world: a press (mouse button 0, or the first finger) casts
// a ray from the camera through the point, and a button on the collider hit is clicked.
#include "engine/core/Behaviour.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class UIRaycastClickHandlerNew : public engine::Behaviour {
public:
    static constexpr float kMaxDistance = 100;

    engine::Ref<engine::Camera> raycastCam;
    engine::LayerMask interactableLayer = engine::LayerMask::None();  // the world buttons' colliders

    void Fields(engine::FieldVisitor& v) {
        v.Field("raycastCam", raycastCam);
        int mask = static_cast<int>(interactableLayer.value);
        v.Field("interactableLayer", mask);
        interactableLayer.value = static_cast<uint32_t>(mask);
    }

    void Update() override;

private:
    void Click(engine::Vector2 screenPoint) const;
};
