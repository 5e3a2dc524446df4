/*
 * Holds the settings of the swing and works out its two ends from them, so that playing need not
 * know about the direction. Play starts the endless sequence and Stop ends it.
 */
#pragma once
// Rocks between two local Euler angles on real time, forever.
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "modules/zem/Animations/LoopingAnim.h"

namespace ZemExtension {

class ClockWiseAnimation : public LoopingAnim {
public:
    float timeDo = 0.5f;  // seconds per swing
    // Swaps the ends: with the default angles the swing then starts at z 15 and goes to -15.
    bool reverse = false;
    engine::Vector3 startAngle{0, 0, -15};
    engine::Vector3 endAngle{0, 0, 15};
    engine::Ease ease = engine::Ease::InOutSine;
    float rootAngle = 0;  // local z restored by Stop

    // Play takes both ends by value, so a change to the angles or to reverse shows at the next
    // Play.
    engine::Vector3 StartAngle() const { return reverse ? endAngle : startAngle; }
    engine::Vector3 EndAngle() const { return reverse ? startAngle : endAngle; }
    void Play() override;
    void Stop() override;

    void Fields(engine::FieldVisitor& v) {
        LoopingAnim::Fields(v);
        v.Field("timeDo", timeDo);
        v.Field("reverse", reverse);
        v.Field("startAngle", startAngle);
        v.Field("endAngle", endAngle);
        v.Field("ease", ease);
        v.Field("rootAngle", rootAngle);
    }

private:
    // Kept so that Stop can end the loop.
    engine::Sequence currentSeq;
};

}  // namespace ZemExtension
