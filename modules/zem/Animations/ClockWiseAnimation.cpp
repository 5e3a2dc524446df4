/*
 * Builds a sequence of two swings, out and back, which repeats until Stop kills it.
 */
#include "modules/zem/Animations/ClockWiseAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace ZemExtension {

void ClockWiseAnimation::Play() {
    // Set before the sequence is built, so the first swing begins at the start angle, where each
    // loop also ends.
    transform().SetLocalEulerAngles(StartAngle());
    currentSeq = engine::Tweens::NewSequence();
    currentSeq.Append(engine::Tweens::LocalRotate(transform(), EndAngle(), timeDo).SetEase(ease))
        .Append(engine::Tweens::LocalRotate(transform(), StartAngle(), timeDo).SetEase(ease));
    currentSeq.SetLoops(-1).SetUpdate(engine::TweenUpdate::Unscaled).SetTarget(*this);
}

void ClockWiseAnimation::Stop() {
    currentSeq.Kill();
    engine::Vector3 angles = transform().LocalEulerAngles();
    // Only z is put back; x and y keep the angles the swing left.
    angles.z = rootAngle;
    transform().SetLocalEulerAngles(angles);
}

}  // namespace ZemExtension
