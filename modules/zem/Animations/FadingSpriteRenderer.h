#pragma once
// Blinks a sprite between two opacities on real time, loop times (forever at -1).
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "modules/zem/Animations/LoopingAnim.h"

namespace ZemExtension {

class FadingSpriteRenderer : public LoopingAnim {
public:
    engine::Ref<engine::SpriteRenderer> mainSR;
    float timeDo = 1;   // seconds up to fadeFull
    float timeDo2 = 1;  // seconds back to fade
    float fadeFull = 1;
    float fade = 0.5f;
    int loop = -1;

    void Play() override;
    void Stop() override;

    void Fields(engine::FieldVisitor& v) {
        LoopingAnim::Fields(v);
        v.Field("mainSR", mainSR);
        v.Field("timeDo", timeDo);
        v.Field("timeDo2", timeDo2);
        v.Field("fadeFull", fadeFull);
        v.Field("fade", fade);
        v.Field("loop", loop);
    }

private:
    void SetAlpha(float alpha);
};

}  // namespace ZemExtension
