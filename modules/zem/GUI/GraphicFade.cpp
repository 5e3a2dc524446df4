/*
 * Plays a fade by jumping the canvas group to the opposite state's alpha and tweening it to the
 * requested state's. PlayAnimation and ApplyConfigs both get the group through Group(), and
 * doingTween holds the current fade so that it can be killed.
 */
#include "modules/zem/GUI/GraphicFade.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace ZemExtension {

void GraphicFade::Awake() {
    group = gameObject().GetComponent<engine::CanvasGroup>();
}

// Looks the group up again while the reference is empty, so a call made before Awake works too.
engine::CanvasGroup* GraphicFade::Group() {
    if (!group) group = gameObject().GetComponent<engine::CanvasGroup>();
    return group.Get();
}

void GraphicFade::PlayAnimation(GraphicState state, std::function<void()> finish) {
    engine::CanvasGroup* canvasGroup = Group();
    if (!canvasGroup) {
        // Authoring fault: nothing to fade, but the screen must still finish its play.
        if (finish) finish();
        return;
    }
    // A replay replaces the running fade; its finish is dropped with it.
    doingTween.Kill();
    // With alpha 1 for Visible and 0 for Hidden, playing Visible jumps to 0 and then rises to 1.
    canvasGroup->SetAlpha(GetOpositeConfigs(state).Alpha);
    const GraphicFadeConfig& to = GetConfigs(state);
    engine::Ref<engine::CanvasGroup> target(*canvasGroup);
    // Unscaled time keeps the fade running while the game's time scale is zero.
    doingTween = engine::Tweens::To<float>([target] { return target->Alpha(); },
                                           [target](float a) { target->SetAlpha(a); }, to.Alpha, to.TimeDo)
                     .SetTarget(*canvasGroup)
                     .SetEase(to.Ease)
                     .SetUpdate(engine::TweenUpdate::Unscaled)
                     .OnComplete([finish = std::move(finish)] {
                         if (finish) finish();
                     });
}

void GraphicFade::ApplyConfigs(const GraphicFadeConfig& configs) {
    if (engine::CanvasGroup* canvasGroup = Group()) canvasGroup->SetAlpha(configs.Alpha);
}

}  // namespace ZemExtension
