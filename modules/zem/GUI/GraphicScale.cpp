/*
 * Jumps the transform to the opposite state's scale, waits delayPlay, then tweens to the requested
 * state's scale. doingTween first holds the delayed call and then the scale tween, so
 * KillAnimation stops either one. mustWait picks when finish runs: before anything else, or after
 * the tween completes.
 */
#include "modules/zem/GUI/GraphicScale.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace ZemExtension {

void GraphicScale::PlayAnimation(GraphicState state, std::function<void()> finish) {
    if (!mustWait && finish) finish();
    // The starting scale shows during the delay as well.
    transform().SetLocalScale(GetOpositeConfigs(state).Scale);
    KillAnimation();
    doingTween = engine::Tweens::DelayedCall(delayPlay,
                                             [this, state, finish = std::move(finish)] {
                                                 const ScaleConfigs& to = GetConfigs(state);
                                                 doingTween =
                                                     engine::Tweens::Scale(transform(), to.Scale, to.TimeDo)
                                                         .SetEase(to.Ease)
                                                         .SetUpdate(engine::TweenUpdate::Unscaled)
                                                         .OnComplete([this, finish] {
                                                             if (mustWait && finish) finish();
                                                         });
                                             })
                     .SetTarget(*this)
                     .SetUpdate(engine::TweenUpdate::Unscaled);
}

// Does not stop a running tween, which would write over this scale; kill it first.
void GraphicScale::ApplyConfigs(const ScaleConfigs& configs) {
    transform().SetLocalScale(configs.Scale);
}

}  // namespace ZemExtension
