#include "game/core/Toggler/TransformTogglerNew.h"

#include "engine/core/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void TransformTogglerNew::SetState(bool isOpen) {
    engine::Tweens::Kill(ToggleId());
    SetConfig(isOpen ? openConfig : closeConfig);
}

void TransformTogglerNew::SetConfig(const TransformConfigs& config) {
    config.PasteValueTo(transform());
}

void TransformTogglerNew::Open(std::function<void()> finish) {
    engine::Tweens::Kill(ToggleId());
    if (!main) return Report(finish);
    if (doJump)
        DoJump(openConfig.Position, std::move(finish));
    else
        DoMove(openConfig.Position, std::move(finish));
    RotateAndScaleTo(openConfig);
}

void TransformTogglerNew::Close(std::function<void()> finish) {
    engine::Tweens::Kill(ToggleId());
    if (!main) return Report(finish);
    DoMove(closeConfig.Position, std::move(finish));
    RotateAndScaleTo(closeConfig);
}

void TransformTogglerNew::DoMove(engine::Vector3 position, std::function<void()> finish) {
    engine::Tweens::LocalMove(*main, position, timeOpen)
        .SetEase(ease)
        .SetSpeedBased(setSpeedBase)
        .SetId(ToggleId())
        .OnComplete(std::move(finish));
}

void TransformTogglerNew::DoJump(engine::Vector3 position, std::function<void()> finish) {
    engine::Tweens::LocalJump(*main, position, jumpForce, 1, timeOpen)
        .SetEase([curve = jumpCurve](float t) { return curve.Evaluate(t); })
        .SetSpeedBased(setSpeedBase)
        .SetId(ToggleId())
        .OnComplete(std::move(finish));
}

void TransformTogglerNew::RotateAndScaleTo(const TransformConfigs& config) {
    engine::Tweens::LocalRotate(*main, engine::Quat::Euler(config.Angle), timeOpen)
        .SetEase(ease)
        .SetId(ToggleId());
    engine::Tweens::Scale(*main, config.Scale, timeOpen).SetEase(ease).SetId(ToggleId());
}

void TransformTogglerNew::OnDestroy() {
    engine::Tweens::Kill(ToggleId());
}
