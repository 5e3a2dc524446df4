#pragma once
// A joystick whose ring shows only while touched, appears at the touch and follows the
// thumb once it is dragged beyond moveThreshold radii.
#include "modules/zem/Joystick/Joystick.h"

namespace ZemExtension {

class CustomDynamicJoystick : public Joystick {
public:
    // Stored as its absolute value.
    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float value);

    void SetUp() override;

    void Fields(engine::FieldVisitor& v) {
        Joystick::Fields(v);
        v.Field("moveThreshold", moveThreshold);
    }
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                     engine::Camera* cam) override;

private:
    float moveThreshold = 1;
};

}  // namespace ZemExtension
