/*
 * Moves a UI rectangle from the opposite state's anchored position to the requested state's in two
 * stages: a delayed call that waits delayPlay, then the move, which that call starts. moveTween
 * holds whichever stage is current, so one Kill stops the play at either point. Both stages run on
 * unscaled time.
 */
#include "modules/zem/GUI/GraphicMove.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace ZemExtension {

void GraphicMove::Awake() {
    target = gameObject().GetComponent<engine::RectTransform>();
}

engine::RectTransform* GraphicMove::Target() {
    if (!target) target = gameObject().GetComponent<engine::RectTransform>();
    return target.Get();
}

void GraphicMove::PlayAnimation(GraphicState state, std::function<void()> finish) {
    engine::RectTransform* rect = Target();
    // Without a rectangle the play counts as done at once, so a caller waiting on finish is not
    // left hanging.
    if (!rect) {
        if (finish) finish();
        return;
    }
    // Set before the delay, so the rectangle waits at its starting place.
    rect->SetAnchoredPosition(GetOpositeConfigs(state).AnchorPosition);
    moveTween.Kill();
    moveTween = engine::Tweens::DelayedCall(delayPlay,
                                            [this, state, finish = std::move(finish)] {
                                                // Read after the delay, so a config changed in the
                                                // meantime still counts.
                                                const MoveConfigs& to = GetConfigs(state);
                                                engine::Ref<engine::RectTransform> r(*Target());
                                                moveTween =
                                                    engine::Tweens::To<engine::Vector2>(
                                                        [r] { return r->AnchoredPosition(); },
                                                        [r](engine::Vector2 p) { r->SetAnchoredPosition(p); },
                                                        to.AnchorPosition, to.TimeDo)
                                                        .SetTarget(*r)
                                                        .SetEase(to.Ease)
                                                        .SetUpdate(engine::TweenUpdate::Unscaled)
                                                        .OnComplete([finish] {
                                                            // With delayPlay 0.2 and TimeDo 0.5 this comes about
                                                            // 0.7 seconds after PlayAnimation.
                                                            if (finish) finish();
                                                        });
                                            })
                    .SetTarget(*this)
                    .SetUpdate(engine::TweenUpdate::Unscaled);
}

void GraphicMove::ApplyConfigs(const MoveConfigs& configs) {
    if (engine::RectTransform* rect = Target()) rect->SetAnchoredPosition(configs.AnchorPosition);
}

}  // namespace ZemExtension
