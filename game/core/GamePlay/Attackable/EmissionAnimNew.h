#pragma once
// A blink of "_BlinkValue" on a renderer's own material, without swapping materials. Each
// Play starts another blink beside any still running.
#include <functional>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "modules/zem/Animations/SingleAnimation.h"

class EmissionAnimNew : public ZemExtension::SingleAnimation {
public:
    engine::Ref<engine::Renderer> _renderer;
    float timeFadeIn = 0.1f;   // seconds
    float timeStay = 0;        // seconds
    float timeFadeOut = 0.1f;  // seconds

    // finish (may be empty) runs when this blink has faded out.
    void Play(std::function<void()> finish) override;
    // Ends every blink and leaves the value at 0.
    void Stop() override;

    void Fields(engine::FieldVisitor& v) {
        v.Field("_renderer", _renderer);
        v.Field("timeFadeIn", timeFadeIn);
        v.Field("timeStay", timeStay);
        v.Field("timeFadeOut", timeFadeOut);
    }

private:
    engine::Routine BlinkThen(std::function<void()> finish);
};
