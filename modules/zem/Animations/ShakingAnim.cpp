/*
 * Loops a shake with equal strength on all three axes, and Stop puts the object back where Awake
 * found it.
 */
#include "modules/zem/Animations/ShakingAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace ZemExtension {

void ShakingAnim::Awake() {
    // Read once, so moving the object later does not change where Stop returns it.
    rootPosition = transform().LocalPosition();
}

void ShakingAnim::Play() {
    tween = engine::Tweens::ShakePosition(transform(), timeDo, {strength, strength, strength}, 10, 90)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1);
}

void ShakingAnim::Stop() {
    tween.Kill();
    transform().SetLocalPosition(rootPosition);
}

}  // namespace ZemExtension
