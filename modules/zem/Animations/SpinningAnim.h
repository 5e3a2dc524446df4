#pragma once
// Spins about the chosen local axes, one turn per timeDo seconds, forever.
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "modules/zem/Animations/LoopingAnim.h"

namespace ZemExtension {

class SpinningAnim : public LoopingAnim {
public:
    bool spinX = false, spinY = false, spinZ = false;
    bool reverseX = false, reverseY = false, reverseZ = false;
    bool alwayUpdate = true;  // real time; game time when off
    float timeDo = 5;         // seconds per turn

    static float GetMult(bool reverse) { return reverse ? -1.0f : 1.0f; }
    void Awake() override;
    void Play() override;
    void Stop() override;

    void Fields(engine::FieldVisitor& v) {
        LoopingAnim::Fields(v);
        v.Field("spinX", spinX);
        v.Field("spinY", spinY);
        v.Field("spinZ", spinZ);
        v.Field("reverseX", reverseX);
        v.Field("reverseY", reverseY);
        v.Field("reverseZ", reverseZ);
        v.Field("alwayUpdate", alwayUpdate);
        v.Field("timeDo", timeDo);
    }

private:
    engine::Tween playingTween;
    engine::Vector3 rootRotation;
};

}  // namespace ZemExtension
