/*
 * Each request kills the tweens of its channel before adding its own, so the newest request wins.
 * LocalMove, WorldMove and LocalJump complete through ThenPunch, which crosses from the position
 * channel to the scale channel. Jump takes both channels from the start and plays its swell during
 * the flight.
 */
#include "game/core/GamePlay/MovingCTransformQXNew.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kPunchScale = 1.2f;
constexpr float kPunchUpTime = 0.1f;    // seconds
constexpr float kPunchBackTime = 0.2f;  // seconds

// The graphic swells to peak over up seconds and settles back to 1 over back seconds.
engine::Sequence SwellAndSettle(engine::Transform& graphic, float up, float back) {
    // Both legs name an end scale rather than a change, so the graphic settles at 1 whatever scale
    // it had before.
    engine::Sequence swell = engine::Tweens::NewSequence();
    swell.Append(engine::Tweens::Scale(graphic, kPunchScale, up).SetEase(engine::Ease::InOutSine))
        .Append(engine::Tweens::Scale(graphic, 1.0f, back).SetEase(engine::Ease::InOutSine));
    swell.SetTarget(graphic);
    return swell;
}

}  // namespace

std::function<void()> MovingCTransformQXNew::ThenPunch(std::function<void()> finish) {
    // The punch comes after finish, so it kills any scale tween that finish started and brings the
    // graphic back to 1. The mover is used again once finish returns and must outlive that call.
    return [this, finish = std::move(finish)] {
        if (finish) finish();
        ImpressScale();
    };
}

void MovingCTransformQXNew::LocalMove(engine::Vector3 target, float time, std::function<void()> finish) {
    movingTween.KillAll();
    movingTween.Add(engine::Tweens::LocalMove(transform(), target, time)
                        .SetEase(engine::Ease::Linear)
                        .OnComplete(ThenPunch(std::move(finish))));
}

void MovingCTransformQXNew::WorldMove(engine::Vector3 target, float time, std::function<void()> finish) {
    movingTween.KillAll();
    movingTween.Add(engine::Tweens::Move(transform(), target, time)
                        .SetEase(engine::Ease::Linear)
                        .OnComplete(ThenPunch(std::move(finish))));
}

void MovingCTransformQXNew::LocalJump(engine::Vector3 target, float time, float force,
                                      std::function<void()> finish) {
    movingTween.KillAll();
    movingTween.Add(engine::Tweens::LocalJump(transform(), target, force, 1, time)
                        .SetEase(engine::Ease::Linear)
                        .OnComplete(ThenPunch(std::move(finish))));
}

void MovingCTransformQXNew::Jump(engine::Vector3 target, float time, float force,
                                 std::function<void()> finish) {
    movingTween.KillAll();
    // The scale channel is cleared too, or a punch left from an earlier move would compete with
    // the swell for the graphic's scale.
    scaleTween.KillAll();
    // Each leg takes half the flight: a jump of 0.6 s peaks at 0.3 s and settles as it lands.
    // Without a graphic the object still jumps.
    if (engine::Transform* g = Graphic()) scaleTween.Add(SwellAndSettle(*g, time / 2, time / 2));
    movingTween.Add(engine::Tweens::Jump(transform(), target, force, 1, time)
                        .SetEase(engine::Ease::Linear)
                        .OnComplete(std::move(finish)));
}

void MovingCTransformQXNew::LocalRotate(engine::Vector3 angles, float time) {
    // Local and world rotation share this channel, so either one replaces the other.
    rotateTween.KillAll();
    rotateTween.Add(engine::Tweens::LocalRotate(transform(), angles, time).SetEase(engine::Ease::Linear));
}

void MovingCTransformQXNew::WorldRotate(engine::Vector3 angles, float time) {
    rotateTween.KillAll();
    rotateTween.Add(engine::Tweens::Rotate(transform(), angles, time).SetEase(engine::Ease::Linear));
}

void MovingCTransformQXNew::Scale(float scale, float time, std::function<void()> finish) {
    scaleTween.KillAll();
    engine::Transform* g = Graphic();
    // Without a graphic no tween starts and finish is not called, though the earlier scale tween
    // is already gone.
    if (!g) return;
    scaleTween.Add(engine::Tweens::Scale(*g, scale, time).OnComplete(std::move(finish)));
}

void MovingCTransformQXNew::ScaleUp() {
    scaleTween.KillAll();
    engine::Transform* g = Graphic();
    if (!g) return;
    // Set to zero before the tween is made, so that growth starts from nothing and not from the
    // current size.
    g->SetLocalScale({0, 0, 0});
    scaleTween.Add(engine::Tweens::Scale(*g, 1.0f, timeScaleUp));
}

void MovingCTransformQXNew::ImpressScale() {
    scaleTween.KillAll();
    if (engine::Transform* g = Graphic()) scaleTween.Add(SwellAndSettle(*g, kPunchUpTime, kPunchBackTime));
}

void MovingCTransformQXNew::ResetGraphicScale() {
    if (engine::Transform* g = Graphic()) g->SetLocalScale({1, 1, 1});
}

void MovingCTransformQXNew::SetPosition(engine::Vector3 position) {
    // Killed first, or a running move would pull the object off the new position again. That
    // move's finish and punch are dropped with it.
    movingTween.KillAll();
    transform().SetPosition(position);
}

void MovingCTransformQXNew::SetLocalPosition(engine::Vector3 position) {
    movingTween.KillAll();
    transform().SetLocalPosition(position);
}

void MovingCTransformQXNew::OnDestroy() {
    // Completion callbacks made by ThenPunch hold a plain this pointer, so no tween may outlive
    // the component.
    movingTween.KillAll();
    scaleTween.KillAll();
    rotateTween.KillAll();
}
