/*
 * Blinks a shader value on the assigned renderer as a routine and calls back at the end. Stop ends
 * the routines before they get there, so a blink cut short does not call its finish.
 */
#include "game/core/GamePlay/Attackable/EmissionAnimNew.h"

#include "game/core/GamePlay/Attackable/ShaderValueRamp.h"

void EmissionAnimNew::Play(std::function<void()> finish) {
    // The callback is moved into the coroutine's by-value parameter, so it lives as long as the
    // blink and not just for this call.
    StartRoutine(BlinkThen(std::move(finish)));
}

void EmissionAnimNew::Stop() {
    StopAllRoutines();
    // Stopping can catch a fade halfway, so the value has to be put back by hand.
    HitEffects::SetShaderValue(_renderer.Get(), HitEffects::BlinkValue, 0);
}

engine::Routine EmissionAnimNew::BlinkThen(std::function<void()> finish) {
    co_await HitEffects::Blink(_renderer, HitEffects::BlinkValue, timeFadeIn, timeStay, timeFadeOut);
    // Calling an empty std::function throws, hence the test.
    if (finish) finish();
}
