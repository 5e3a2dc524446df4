#pragma once
// How one pose step is reached: after a delay of game time, each channel over TimeDo seconds
// (or at TimeDo units a second when SpeedBase), unless the channel is switched off.
#include "engine/core/FieldVisitor.h"
#include "engine/tween/Ease.h"

struct TweenConfigs {
    engine::Ease Ease = engine::Ease::Linear;
    float TimeDelay = 0;  // seconds of game time before the step
    float TimeDo = 0.5f;  // seconds, or units (degrees) a second when SpeedBase
    bool SpeedBase = false;
    bool DisableDoPosition = false;
    bool DisableDoRotate = false;
    bool DisableDoScale = false;
    bool DoJump = false;  // the position in one arc rather than a straight line
    float JumpForce = 0;  // arc height, units

    void Fields(engine::FieldVisitor& v) {
        v.Field("Ease", Ease);
        v.Field("TimeDelay", TimeDelay);
        v.Field("TimeDo", TimeDo);
        v.Field("SpeedBase", SpeedBase);
        v.Field("DisableDoPosition", DisableDoPosition);
        v.Field("DisableDoRotate", DisableDoRotate);
        v.Field("DisableDoScale", DisableDoScale);
        v.Field("DoJump", DoJump);
        v.Field("JumpForce", JumpForce);
    }
};
