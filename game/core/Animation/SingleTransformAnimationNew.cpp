/*
 * Plays the pose list as a coroutine that ends with the callback. Play goes through Stop, which
 * kills the tween, ends the routine and pastes the first pose, so a replay drops the earlier
 * callback uncalled.
 */
#include "game/core/Animation/SingleTransformAnimationNew.h"

#include "engine/tween/Tweens.h"

void SingleTransformAnimationNew::Start() {
    WarnIfNothingToPose(*this);
}

void SingleTransformAnimationNew::Play(std::function<void()> finish) {
    Stop();
    // Nothing to pose: the passes are empty and it finishes at once.
    if (!HasPoses()) {
        if (finish) finish();
        return;
    }
    StartRoutine(Passes(std::move(finish)));
}

void SingleTransformAnimationNew::Stop() {
    engine::Tweens::Kill(AnimationId(*this));
    StopAllRoutines();
    if (HasPoses()) Configs().front().TransformConfigs.PasteValueTo(*mainTransform);
}

engine::Routine SingleTransformAnimationNew::Passes(std::function<void()> finish) {
    const std::string id = AnimationId(*this);
    // A loop of 2 runs passes 0 and 1, and 0 goes straight to finish; a negative loop never gets
    // there. The field is read again before each pass.
    for (int pass = 0; loop < 0 || pass < loop; ++pass) {
        const std::vector<TweenTransformConfigs> steps = Configs();  // read anew every pass
        for (const TweenTransformConfigs& step : steps)
            co_await step.IEDoValueFor(*mainTransform, id);
    }
    if (finish) finish();
}
