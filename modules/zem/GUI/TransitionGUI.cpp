/*
 * Runs each transition as one coroutine that starts the fades and waits beside them, firing a
 * callback as each wait ends. Showing again stops that coroutine and kills its fade first, so two
 * runs never drive the same curtain.
 */
#include "modules/zem/GUI/TransitionGUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace ZemExtension {

void TransitionGUI::Start() {
    if (curtain) curtain->gameObject().SetActive(false);
}

TransitionSettings& TransitionGUI::ShowTransition() {
    StopRoutine(running);
    fade.Kill();
    running = StartRoutine(Transition());
    return settings;
}

engine::Tween TransitionGUI::Fade(float alpha, float seconds) {
    engine::Ref<engine::Image> image = curtain;
    return engine::Tweens::ToAlpha([image] { return image->GetColor(); },
                                   [image](engine::Color c) { image->SetColor(c); }, alpha, seconds)
        .SetTarget(*curtain)
        .SetEase(engine::Ease::InOutSine)
        .SetUpdate(engine::TweenUpdate::Unscaled);
}

engine::Routine TransitionGUI::Transition() {
    // With no curtain nothing is shown and no callback fires.
    if (!curtain) co_return;
    curtain->SetRaycastTarget(true);
    isShowing = true;
    curtain->gameObject().SetActive(true);
    engine::Color clear = curtain->GetColor();
    clear.a = 0;
    curtain->SetColor(clear);
    fade = Fade(1, timeOpen);
    co_await engine::WaitForSecondsRealtime{timeOpen};
    settings.CallbackOpenComplete();
    co_await engine::WaitForSecondsRealtime{timeWait};
    settings.CallbackClose();
    // Input reaches the screen behind as soon as the curtain starts to clear, while isShowing
    // stays true until it is gone.
    curtain->SetRaycastTarget(false);
    fade = Fade(0, timeClose);
    co_await engine::WaitForSecondsRealtime{timeClose};
    curtain->gameObject().SetActive(false);
    isShowing = false;
    settings.CallbackFinish();
}

}  // namespace ZemExtension
