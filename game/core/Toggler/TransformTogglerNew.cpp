/*
 * Open and Close stop the tweens of the previous call, then start three at once on main. The
 * position tween alone is given finish, so the caller hears when the position arrives, whatever
 * rotation and scale are doing. SetState stops the same tweens but writes the pose directly.
 */
#include "game/core/Toggler/TransformTogglerNew.h"

#include "engine/core/Quaternion.h"
#include "engine/tween/TransformTweens.h"

void TransformTogglerNew::SetState(bool isOpen) {
    // A tween left running would go on changing a pose after this call has set one.
    running.KillAll();
    SetConfig(isOpen ? openConfig : closeConfig);
}

void TransformTogglerNew::SetConfig(const TransformConfigs& config) {
    config.PasteValueTo(transform());
}

void TransformTogglerNew::Open(std::function<void()> finish) {
    running.KillAll();
    if (!main) return Report(finish);
    if (doJump)
        DoJump(openConfig.Position, std::move(finish));
    else
        DoMove(openConfig.Position, std::move(finish));
    RotateAndScaleTo(openConfig, ToggleId());
}

void TransformTogglerNew::Close(std::function<void()> finish) {
    running.KillAll();
    if (!main) return Report(finish);
    DoMove(closeConfig.Position, std::move(finish));
    RotateAndScaleTo(closeConfig, ToggleId());
}

void TransformTogglerNew::DoMove(engine::Vector3 position, std::function<void()> finish) {
    running.Add(engine::Tweens::LocalMove(*main, position, timeOpen)
                    .SetEase(ease)
                    .SetSpeedBased(setSpeedBase)
                    .SetId(ToggleId())
                    .OnComplete(std::move(finish)));
}

void TransformTogglerNew::DoJump(engine::Vector3 position, std::function<void()> finish) {
    // The ease holds its own copy of the curve, so a jump under way does not read it from this
    // toggler.
    running.Add(engine::Tweens::LocalJump(*main, position, jumpForce, 1, timeOpen)
                    .SetEase([curve = jumpCurve](float t) { return curve.Evaluate(t); })
                    .SetSpeedBased(setSpeedBase)
                    .SetId(ToggleId())
                    .OnComplete(std::move(finish)));
}

void TransformTogglerNew::RotateAndScaleTo(const TransformConfigs& config, const std::string& id) {
    // Rotation and scale take timeOpen as seconds even when the position takes it as a speed. With
    // timeOpen 2 and setSpeedBase on, a move of 10 units lasts 5 seconds while these two last 2.
    running.Add(engine::Tweens::LocalRotate(*main, engine::Quat::Euler(config.Angle), timeOpen)
                    .SetEase(ease)
                    .SetId(id));
    running.Add(engine::Tweens::Scale(*main, config.Scale, timeOpen).SetEase(ease).SetId(id));
}

void TransformTogglerNew::OnDestroy() {
    // main may be another object that outlives this toggler, so its tweens are stopped here.
    running.KillAll();
}
