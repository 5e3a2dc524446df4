#pragma once
// A time gate that re-arms with a fixed delay.
#include "engine/core/FieldVisitor.h"
#include "modules/zem/Common/Caller.h"

namespace ZemExtension {

class DelayCaller : public Caller {
public:
    explicit DelayCaller(float timeDelay = 0) : timeDelay(timeDelay) {}

    float timeDelay;         // seconds
    bool fixedTime = false;  // count the delay from the physics-step clock

    void ResetNextTime() override;
    void SetDelayTime(float time) { timeDelay = time; }
    void SetTimeDelay(float time) { timeDelay = time; }
    // The clock the next time is counted from.
    float CurrentTime() const { return ClockTime(fixedTime); }

    void Fields(engine::FieldVisitor& v) {
        v.Field("timeDelay", timeDelay);
        v.Field("fixedTime", fixedTime);
    }
};

}  // namespace ZemExtension
