#pragma once
// Desktop movement: raises the joystick's move event from the movement axes while no finger
// holds the joystick. It runs after the touch areas so its raise is the frame's last word:
// while a finger holds the stick it repeats the stick's direction, so a held finger wins
// over the keys (the touch area alone lets the keys win).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "modules/zem/Joystick/ControlPositionJoyStick.h"

class KeyboardMoveQXNew : public engine::Behaviour {
public:
    static constexpr int kAfterTouchAreas = 10;

    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    // The touch area whose finger wins; when not authored, the first active one in the scene.
    engine::Ref<ZemExtension::ControlPositionJoyStick> joyStick;

    void Fields(engine::FieldVisitor& v) {
        v.Field("horizontalAxis", horizontalAxis);
        v.Field("verticalAxis", verticalAxis);
        v.Field("joyStick", joyStick);
    }

    bool IsJoyStickHeld() const { return heldBy_ && held_; }
    // The axes as the touch area reads keys: any held key gives length 1.
    engine::Vector2 KeyInput() const;

    int ExecutionOrder() const override { return kAfterTouchAreas; }
    void Update() override;

private:
    void FollowJoyStick();

    engine::Ref<ZemExtension::Joystick> heldBy_;  // the stick whose pointer events set held_
    bool held_ = false;
};
