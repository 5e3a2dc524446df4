/*
 * Runs an endless coroutine over the pose list. Play first stops the earlier loop, so two never
 * drive the transform together, and Stop ends both the tween and the routine that awaits it.
 */
#include "game/core/Animation/LoopTransformAnimationQXNew.h"

#include "engine/tween/Tweens.h"

void LoopTransformAnimationQXNew::Start() {
    LoopingAnim::Start();
    WarnIfNothingToPose(*this);
}

void LoopTransformAnimationQXNew::Play() {
    Stop();
    if (HasPoses()) StartRoutine(Loop());
}

void LoopTransformAnimationQXNew::Stop() {
    engine::Tweens::Kill(AnimationId(*this));
    StopAllRoutines();
}

engine::Routine LoopTransformAnimationQXNew::Loop() {
    const std::vector<TweenTransformConfigs> steps = Walked(reverse);
    const std::string id = AnimationId(*this);
    // front() needs a non-empty list, which Play has checked through HasPoses.
    steps.front().TransformConfigs.PasteValueTo(*mainTransform);
    while (true) {
        for (const TweenTransformConfigs& step : steps)
            co_await step.IEDoValueFor(*mainTransform, id);
    }
}
