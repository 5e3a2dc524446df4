/*
 * Chains two scale tweens: the rise's completion starts the fall, and the fall's completion calls
 * finish. animTween holds whichever part is running, so Stop acts on that part.
 */
#include "modules/zem/Animations/SpringAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "modules/zem/Packages/Audio/AudioManager.h"

namespace ZemExtension {

void SpringAnimation::OnEnable() {
    if (playOnEnable) Play(nullptr);
}

void SpringAnimation::Play(std::function<void()> finish) {
    // Called during a fall, this completes it, so the earlier finish runs before the new pop
    // begins.
    Stop();
    if (AudioManager* audio = AudioManager::Ins()) audio->PlaySFX(sound);
    transform().SetLocalScale(startScale);
    animTween = engine::Tweens::Scale(transform(), scaleUp, timeScaleUp)
                    .SetEase(engine::Ease::InOutSine)
                    .SetUpdate(engine::TweenUpdate::Unscaled)
                    .OnComplete([this, finish = std::move(finish)] {
                        // Stored in the same handle so that Stop can reach the fall too.
                        animTween = engine::Tweens::Scale(transform(), originalScale, timeScaleDown)
                                        .SetEase(engine::Ease::InOutSine)
                                        .SetUpdate(engine::TweenUpdate::Unscaled)
                                        .OnComplete([finish] {
                                            // finish is empty when played from OnEnable, and
                                            // calling an empty std::function throws.
                                            if (finish) finish();
                                        });
                    });
}

}  // namespace ZemExtension
