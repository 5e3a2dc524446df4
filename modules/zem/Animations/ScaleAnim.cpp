/*
 * Loops a sequence to targetScale and back, keeping its handle so that Stop can kill it.
 */
#include "modules/zem/Animations/ScaleAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace ZemExtension {

void ScaleAnim::Play() {
    transform().SetLocalScale(originalScale);
    seq = engine::Tweens::NewSequence();
    // Each cycle ends at originalScale, where it began, so the repeat has no jump.
    seq.Append(engine::Tweens::Scale(transform(), targetScale, time).SetEase(engine::Ease::InOutSine))
        .Append(engine::Tweens::Scale(transform(), originalScale, time2).SetEase(engine::Ease::InOutSine));
    seq.SetLoops(-1).SetUpdate(engine::TweenUpdate::Unscaled).SetTarget(*this);
}

void ScaleAnim::Stop() {
    seq.Kill();
    // The pulse may be cut off midway, so the scale is put back explicitly.
    transform().SetLocalScale(originalScale);
}

}  // namespace ZemExtension
