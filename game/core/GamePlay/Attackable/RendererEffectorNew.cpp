/*
 * Runs one effect at a time on the assigned renderer: Highlight and Dissolve put their material in
 * place, stop the previous routine and start a new one. A blink ends by calling ResetDefault
 * itself, while a dissolve holds its last value until someone calls it.
 */
#include "game/core/GamePlay/Attackable/RendererEffectorNew.h"

#include "game/core/GamePlay/Attackable/ShaderValueRamp.h"

void RendererEffectorNew::Highlight() {
    engine::Renderer* renderer = _renderer.Get();
    if (!renderer) return;
    renderer->SetSharedMaterial(highlightMaterial);
    // The colour is set after the swap, as it would otherwise go to the material being replaced.
    if (auto material = renderer->GetMaterial()) material->SetColor(HitEffects::BlinkColor, highlightColor);
    StopAllRoutines();
    StartRoutine(BlinkThenReset());
}

void RendererEffectorNew::Dissolve() {
    engine::Renderer* renderer = _renderer.Get();
    // Unlike DisolveEffectNew, this returns before the particles, so without a renderer nothing
    // plays.
    if (!renderer) return;
    if (engine::ParticleSystem* particle = dissolveParticle.Get()) particle->Play();
    renderer->SetSharedMaterial(dissolveMaterial);
    StopAllRoutines();
    StartRoutine(HitEffects::RampShaderValue(_renderer, HitEffects::DisolveValue, 0.3f, 1, timeDissolve));
}

void RendererEffectorNew::ResetDefault() {
    // A ramp left running would go on writing its value to the default material.
    StopAllRoutines();
    if (engine::Renderer* renderer = _renderer.Get()) renderer->SetSharedMaterial(defaultMaterial);
}

// A running ramp on the same property overwrites this value at its next write.
void RendererEffectorNew::SetValue(const std::string& name, float value) {
    HitEffects::SetShaderValue(_renderer.Get(), name, value);
}

engine::Routine RendererEffectorNew::BlinkThenReset() {
    co_await HitEffects::Blink(_renderer, HitEffects::BlinkValue, timeFadeIn, timeStay, timeFadeOut);
    // With the default times of 0.1, 0 and 0.1 this is reached after about 0.2 seconds.
    // ResetDefault stops all routines, this one included, so it has to stay the last step.
    ResetDefault();
}
