/*
 * Drives a float shader property over time for the hit effects. Blink chains two ramps around a
 * wait, and both ramps write through SetShaderValue, which ignores a missing renderer or material.
 */
#include "game/core/GamePlay/Attackable/ShaderValueRamp.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace HitEffects {

void SetShaderValue(engine::Renderer* renderer, const std::string& property, float value) {
    if (!renderer) return;
    if (auto material = renderer->GetMaterial()) material->SetFloat(property, value);
}

// The reference and the name are taken by value because the coroutine runs on over later frames,
// when the caller's own variables may be gone.
engine::Routine RampShaderValue(engine::Ref<engine::Renderer> renderer, std::string property, float start,
                                float end, float seconds) {
    float elapsed = 0;
    // A duration of 0 or less skips the loop, which also keeps the division below from dividing by
    // zero.
    while (elapsed < seconds) {
        // Tested again after each wait, since the renderer can disappear between frames.
        if (!renderer) co_return;
        SetShaderValue(renderer.Get(), property,
                       start + engine::Mathf::Clamp01(elapsed / seconds) * (end - start));
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    // The loop stops short of the end: over 0.1 seconds with frames of 0.04 it writes at 0, 40 and
    // 80 percent of the way, and this line sets the exact end value.
    SetShaderValue(renderer.Get(), property, end);
}

// If the renderer goes away midway, the ramps end early but stayTime is still waited out, and the
// awaiting routine then carries on as after a full blink.
engine::Routine Blink(engine::Ref<engine::Renderer> renderer, std::string property, float fadeIn,
                      float stayTime, float fadeOut) {
    co_await RampShaderValue(renderer, property, 0, 1, fadeIn);
    co_await engine::WaitForSeconds{stayTime};
    co_await RampShaderValue(renderer, property, 1, 0, fadeOut);
}

}  // namespace HitEffects
