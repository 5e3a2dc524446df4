#pragma once
// A time gate that re-arms with a delay drawn in [timeDelayMin, timeDelayMax].
#include "engine/core/FieldVisitor.h"
#include "modules/zem/Common/Caller.h"
#include "modules/zem/Common/Pair.h"

namespace ZemExtension {

class RandomDelayCaller : public Caller {
public:
    RandomDelayCaller(float timeDelayMin = 0, float timeDelayMax = 0)
        : timeDelayMin(timeDelayMin), timeDelayMax(timeDelayMax) {}
    explicit RandomDelayCaller(Pair<float> config) : RandomDelayCaller(config.First, config.Second) {}

    bool fixedTime = false;  // count the delay from the physics-step clock

    void ResetNextTime() override;
    void SetTime(float timeMin, float timeMax);
    void SetConfig(Pair<float> config) { SetTime(config.First, config.Second); }
    float TimeDelayMin() const { return timeDelayMin; }
    float TimeDelayMax() const { return timeDelayMax; }
    float CurrentTime() const { return ClockTime(fixedTime); }

    void Fields(engine::FieldVisitor& v) {
        v.Field("timeDelayMin", timeDelayMin);
        v.Field("timeDelayMax", timeDelayMax);
        v.Field("fixedTime", fixedTime);
    }

private:
    float timeDelayMin;  // seconds
    float timeDelayMax;
};

}  // namespace ZemExtension
