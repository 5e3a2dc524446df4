#pragma once
// Pulses its local scale on real time, forever.
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"
#include "modules/zem/Animations/LoopingAnim.h"

namespace ZemExtension {

class ScaleAnim : public LoopingAnim {
public:
    engine::Vector3 originalScale{1, 1, 1};
    engine::Vector3 targetScale{0.9f, 0.9f, 0.9f};
    float time = 0.5f;   // seconds to targetScale
    float time2 = 0.5f;  // seconds back

    void Play() override;
    void Stop() override;

    void Fields(engine::FieldVisitor& v) {
        LoopingAnim::Fields(v);
        v.Field("originalScale", originalScale);
        v.Field("targetScale", targetScale);
        v.Field("time", time);
        v.Field("time2", time2);
    }

private:
    engine::Sequence seq;
};

}  // namespace ZemExtension
