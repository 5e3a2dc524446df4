/*
 * Turns the object by a relative full circle per loop. Play calls Stop first, which restores the
 * angles saved in Awake, so each run starts from the same orientation.
 */
#include "modules/zem/Animations/SpinningAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace ZemExtension {

void SpinningAnim::Awake() {
    rootRotation = transform().LocalEulerAngles();
}

void SpinningAnim::Play() {
    Stop();
    // spinY with reverseY gives {0, -360, 0}; an axis that is not chosen adds 0.
    const engine::Vector3 turn{spinX ? 360 * GetMult(reverseX) : 0, spinY ? 360 * GetMult(reverseY) : 0,
                               spinZ ? 360 * GetMult(reverseZ) : 0};
    // Incremental loops continue from the angle the last one reached, and linear easing keeps the
    // speed constant across the joins.
    playingTween =
        engine::Tweens::LocalRotate(transform(), turn, timeDo, engine::RotateMode::Beyond360)
            .SetRelative()
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental)
            .SetUpdate(alwayUpdate ? engine::TweenUpdate::Unscaled : engine::TweenUpdate::GameTime);
}

void SpinningAnim::Stop() {
    playingTween.Kill();
    transform().SetLocalEulerAngles(rootRotation);
}

}  // namespace ZemExtension
