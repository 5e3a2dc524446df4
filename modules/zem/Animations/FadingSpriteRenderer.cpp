/*
 * Loops a two-part sequence that changes only the sprite's alpha. Stop finds the sequence by the
 * id Play gave it, this object, and then leaves the sprite at fadeFull.
 */
#include "modules/zem/Animations/FadingSpriteRenderer.h"

#include "engine/tween/Tweens.h"

namespace ZemExtension {

void FadingSpriteRenderer::SetAlpha(float alpha) {
    engine::Color color = mainSR->GetColor();
    color.a = alpha;
    mainSR->SetColor(color);
}

void FadingSpriteRenderer::Play() {
    if (!mainSR) return;
    // Each cycle ends at fade, so beginning there avoids a jump when the sequence repeats.
    SetAlpha(fade);
    // The lambdas keep their own reference, so assigning mainSR later does not redirect a running
    // blink.
    engine::Ref<engine::SpriteRenderer> sprite = mainSR;
    auto get = [sprite] { return sprite->GetColor(); };
    auto set = [sprite](engine::Color c) { sprite->SetColor(c); };
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::ToAlpha(get, set, fadeFull, timeDo).SetEase(engine::Ease::InOutSine))
        .Append(engine::Tweens::ToAlpha(get, set, fade, timeDo2).SetEase(engine::Ease::InOutSine));
    seq.SetLoops(loop).SetUpdate(engine::TweenUpdate::Unscaled).SetId(*this).SetTarget(*mainSR);
}

void FadingSpriteRenderer::Stop() {
    engine::Tweens::Kill(*this);
    if (mainSR) SetAlpha(fadeFull);
}

}  // namespace ZemExtension
