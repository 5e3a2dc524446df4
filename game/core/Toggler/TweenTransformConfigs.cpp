/*
 * Runs one pose step as a routine: wait, start the three channels, then wait until each has
 * reported. A channel hands its finish to a tween through Configure or, when switched off, calls
 * it at once, so three reports are due whichever channels are on. The channel methods can also be
 * called directly, and then TimeDelay plays no part.
 */
#include "game/core/Toggler/TweenTransformConfigs.h"

#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/TransformTweens.h"

engine::Routine TweenTransformConfigs::IEDoValueFor(engine::Transform& transform,
                                                    const std::string& tweenID) const {
    // Copies first: the caller's list and id may change while this waits.
    const TweenTransformConfigs step = *this;
    const std::string id = tweenID;
    // Held as a Ref because the transform may be destroyed during the delay; the step then ends
    // without starting a tween.
    const engine::Ref<engine::Transform> target(transform);
    co_await engine::WaitForSeconds{step.TweenConfigs.TimeDelay};
    if (!target) co_return;
    // The tweens may outlive this routine, so they hold the count; the wait reads it by pointer.
    auto remaining = std::make_shared<int>(3);
    // With scale alone switched off, the count drops from 3 to 2 inside DoScale and reaches 0 when
    // the position and rotation tweens have completed.
    const auto report = [remaining] { --*remaining; };
    step.DoPosition(*target, id, report);
    step.DoRotate(*target, id, report);
    step.DoScale(*target, id, report);
    // The pointer stays good during the wait because remaining lives in this routine's own frame.
    // A tween killed midway does not report, and the wait then lasts until the routine is stopped.
    const int* left = remaining.get();
    co_await engine::WaitUntil{[left] { return *left <= 0; }};
}

void TweenTransformConfigs::DoPosition(engine::Transform& transform, const std::string& tweenID,
                                       std::function<void()> finish) const {
    if (TweenConfigs.DisableDoPosition) {
        if (finish) finish();
        return;
    }
    if (TweenConfigs.DoJump)
        DoJumpPosition(transform, tweenID, std::move(finish));
    else
        DoMove(transform, tweenID, std::move(finish));
}

// Does not look at DisableDoPosition: a direct call moves the transform even with the channel off.
void TweenTransformConfigs::DoMove(engine::Transform& transform, const std::string& tweenID,
                                   std::function<void()> finish) const {
    engine::Tween tween =
        engine::Tweens::LocalMove(transform, TransformConfigs.Position, TweenConfigs.TimeDo);
    Configure(tween, tweenID, std::move(finish));
}

void TweenTransformConfigs::DoJumpPosition(engine::Transform& transform, const std::string& tweenID,
                                           std::function<void()> finish) const {
    // Matters for direct calls; when DoPosition calls this, the flag has already been found false.
    if (TweenConfigs.DisableDoPosition) {
        if (finish) finish();
        return;
    }
    engine::Tween tween = engine::Tweens::LocalJump(transform, TransformConfigs.Position,
                                                    TweenConfigs.JumpForce, 1, TweenConfigs.TimeDo);
    Configure(tween, tweenID, std::move(finish));
}

void TweenTransformConfigs::DoRotate(engine::Transform& transform, const std::string& tweenID,
                                     std::function<void()> finish) const {
    if (TweenConfigs.DisableDoRotate) {
        if (finish) finish();
        return;
    }
    // The angles become an orientation, so whole turns are lost: 370 degrees ends where 10 does.
    engine::Tween tween = engine::Tweens::LocalRotate(transform, engine::Quat::Euler(TransformConfigs.Angle),
                                                      TweenConfigs.TimeDo);
    Configure(tween, tweenID, std::move(finish));
}

void TweenTransformConfigs::DoScale(engine::Transform& transform, const std::string& tweenID,
                                    std::function<void()> finish) const {
    if (TweenConfigs.DisableDoScale) {
        if (finish) finish();
        return;
    }
    engine::Tween tween = engine::Tweens::Scale(transform, TransformConfigs.Scale, TweenConfigs.TimeDo);
    Configure(tween, tweenID, std::move(finish));
}

void TweenTransformConfigs::Configure(engine::Tween& tween, const std::string& tweenID,
                                      std::function<void()> finish) const {
    // SpeedBase turns TimeDo into a rate: with TimeDo 0.5, a move of 4 units takes 8 seconds
    // instead of half a second.
    tween.SetId(tweenID)
        .SetEase(TweenConfigs.Ease)
        .SetSpeedBased(TweenConfigs.SpeedBase)
        .OnComplete(std::move(finish));
}
