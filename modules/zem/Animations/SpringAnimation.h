#pragma once
// A scale pop of its own transform on real time: up to scaleUp, then down to originalScale.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "modules/zem/Animations/SingleAnimation.h"

namespace ZemExtension {

class SpringAnimation : public SingleAnimation {
public:
    bool playOnEnable = false;
    float timeScaleUp = 0.1f;    // seconds
    float timeScaleDown = 0.2f;  // seconds
    engine::Vector3 startScale{1, 1, 1};
    engine::Vector3 scaleUp{1.2f, 1.2f, 1.2f};
    engine::Vector3 originalScale{1, 1, 1};
    std::shared_ptr<engine::AudioClip> sound;

    void OnEnable() override;
    void Play(std::function<void()> finish) override;
    // Completes the running rise or fall at once; a completed rise starts its fall.
    void Stop() override { animTween.Complete(); }

    void Fields(engine::FieldVisitor& v) {
        v.Field("playOnEnable", playOnEnable);
        v.Field("timeScaleUp", timeScaleUp);
        v.Field("timeScaleDown", timeScaleDown);
        v.Field("startScale", startScale);
        v.Field("scaleUp", scaleUp);
        v.Field("originalScale", originalScale);
        v.Field("sound", sound);
    }

private:
    engine::Tween animTween;
};

}  // namespace ZemExtension
