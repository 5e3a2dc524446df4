#pragma once
// Switches a model's materials between opaque and transparent, and flickers them: alpha fades
// back and forth on game time for whole periods of timeDo, then back to opaque.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Renderer.h"

class ModelRendererQXNew : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Renderer>> renderers;
    float startAlpha = 1;
    float endAlpha = 0;
    float timeDo = 0;  // seconds of one fade

    void OnEnable() override { Opaque(); }

    void Opaque();
    void Transparent();
    void SetAlpha(float alpha);
    // As many whole fades as fit in time; a timeDo of 0 or less is warned and does nothing.
    void DoFlicker(float time);

    void Fields(engine::FieldVisitor& v) {
        v.Field("renderers", renderers);
        v.Field("startAlpha", startAlpha);
        v.Field("endAlpha", endAlpha);
        v.Field("timeDo", timeDo);
    }

private:
    template <class F>
    void ForEachMaterial(F&& apply);
    engine::Routine Flicker(int cycles);
};
