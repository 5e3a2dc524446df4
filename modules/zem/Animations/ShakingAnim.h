#pragma once
// Shakes its local position on game time, forever.
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "modules/zem/Animations/LoopingAnim.h"

namespace ZemExtension {

class ShakingAnim : public LoopingAnim {
public:
    float timeDo = 1;       // seconds per shake
    float strength = 0.1f;  // local units

    void Awake() override;
    void Play() override;
    void Stop() override;

    void Fields(engine::FieldVisitor& v) {
        LoopingAnim::Fields(v);
        v.Field("timeDo", timeDo);
        v.Field("strength", strength);
    }

private:
    engine::Vector3 rootPosition;
    engine::Tween tween;
};

}  // namespace ZemExtension
