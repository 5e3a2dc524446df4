#pragma once
// "Loading", "Loading.", "Loading.." ... on the text beside it, on real time.
#include <string>

#include "modules/zem/Animations/LoopingAnim.h"

namespace ZemExtension {

class LoadingTextAnim : public LoopingAnim {
public:
    std::string prefix = "Loading";
    std::string parttern = ".";
    int loop = 3;       // most copies of parttern
    float time = 0.5f;  // seconds per step

    void Play() override;
    void Stop() override { StopRoutine(IEAnimation); }

    void Fields(engine::FieldVisitor& v) {
        LoopingAnim::Fields(v);
        v.Field("prefix", prefix);
        v.Field("parttern", parttern);
        v.Field("loop", loop);
        v.Field("time", time);
    }

private:
    engine::Routine Animate();

    engine::RoutineHandle IEAnimation;
};

}  // namespace ZemExtension
