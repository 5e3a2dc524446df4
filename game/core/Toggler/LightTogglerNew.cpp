/*
 * Kills the running fade on every call, then sets the light at once or starts a new fade, which is
 * kept in running so that the next call can kill it.
 */
#include "game/core/Toggler/LightTogglerNew.h"

#include "engine/tween/Tweens.h"

void LightTogglerNew::SetState(bool isOpen) {
    running.KillAll();
    engine::Light* light = _light.Get();
    if (!light) return;
    light->SetEnabled(isOpen);
    // Closed leaves intensity at 0, so a later Open fades up from dark.
    light->SetIntensity(isOpen ? intensity : 0);
}

void LightTogglerNew::Open(std::function<void()> finish) {
    // A fade still running would otherwise end later and undo this one.
    running.KillAll();
    engine::Light* light = _light.Get();
    // Without a light there is nothing to fade, but the caller still gets its report.
    if (!light) return Report(finish);
    light->SetEnabled(true);
    FadeTo(*light, intensity).OnComplete(std::move(finish));
}

void LightTogglerNew::Close(std::function<void()> finish) {
    running.KillAll();
    engine::Light* light = _light.Get();
    if (!light) return Report(finish);
    // Disabled only after the fade, since a light switched off first would show none of it.
    FadeTo(*light, 0).OnComplete([faded = engine::Ref<engine::Light>(*light), finish = std::move(finish)] {
        if (engine::Light* off = faded.Get()) off->SetEnabled(false);
        Report(finish);
    });
}

engine::Tween LightTogglerNew::FadeTo(engine::Light& light, float target) {
    const engine::Ref<engine::Light> faded(light);
    // Starts from the current intensity, so a fade reversed halfway doesn't jump.
    engine::Tween fade =
        engine::Tweens::To<float>([faded] { return faded->Intensity(); },
                                  [faded](float value) { faded->SetIntensity(value); }, target, timeDo);
    fade.SetEase(ease).SetId(ToggleId()).SetTarget(light);
    running.Add(fade);
    return fade;
}
