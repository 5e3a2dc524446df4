/*
 * Supplies the path, the pause and a single leg of the move, which derived animations can await in
 * turn. A leg starts a tween, checks it every frame until it is no longer active and then stays if
 * asked to.
 */
#include "modules/zem/Animations/BaseYoyoAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace ZemExtension {

void BaseYoyoAnimation::Fields(engine::FieldVisitor& v) {
    LoopingAnim::Fields(v);
    v.Field("reverse", reverse);
    v.Field("distance", distance);
    v.Field("timeDo1", timeDo1);
    v.Field("timeDo2", timeDo2);
    v.Field("timeDelay", timeDelay);
    v.Field("useStay", useStay);
    v.Field("timeStay1", timeStay1);
    v.Field("timeStay2", timeStay2);
    v.Field("ease", ease);
    v.Field("axis", axis);
    v.Field("pivot", pivot);
    v.Field("alwayUpdate", alwayUpdate);
}

std::array<engine::Vector3, 2> BaseYoyoAnimation::GetMovePath() const {
    // Measured from where the object stands now, so a call in the middle of a move gives a shifted
    // path.
    return AnimMovePath(transform().LocalPosition(), distance, axis, pivot, reverse);
}

void BaseYoyoAnimation::Stop() {
    // Both calls are needed: the tween moves the object by itself, and a routine left running
    // would take the killed tween for a finished leg and go on.
    playingTween.Kill();
    StopAllRoutines();
}

engine::Routine BaseYoyoAnimation::Wait(float seconds) const {
    // The same switch picks the tween's clock in Leg, so moves and stays follow the same time when
    // the game is paused or slowed.
    if (alwayUpdate)
        co_await engine::WaitForSecondsRealtime{seconds};
    else
        co_await engine::WaitForSeconds{seconds};
}

engine::Routine BaseYoyoAnimation::Leg(engine::Vector3 point, float seconds, float stay) {
    playingTween =
        engine::Tweens::LocalMove(transform(), point, seconds)
            .SetEase(ease)
            .SetUpdate(alwayUpdate ? engine::TweenUpdate::Unscaled : engine::TweenUpdate::GameTime);
    while (playingTween.IsActive())
        co_await engine::NextFrame{};
    if (useStay) co_await Wait(stay);
}

}  // namespace ZemExtension
