#include "engine/tween/TransformTweens.h"

#include "engine/core/Ref.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VibrationTween.h"

namespace engine::Tweens {

namespace {
// Getter and setter pairs over one transform; the tween's target check keeps them from
// ever running on a destroyed one.
struct Channel {
    std::function<Vector3()> get;
    std::function<void(Vector3)> set;
};

Channel Position(Transform& t, bool local) {
    Ref<Transform> r(t);
    if (local)
        return {[r] { return r->LocalPosition(); }, [r](Vector3 v) { r->SetLocalPosition(v); }};
    return {[r] { return r->Position(); }, [r](Vector3 v) { r->SetPosition(v); }};
}

Channel EulerAngles(Transform& t, bool local) {
    Ref<Transform> r(t);
    if (local)
        return {[r] { return r->LocalEulerAngles(); }, [r](Vector3 v) { r->SetLocalEulerAngles(v); }};
    return {[r] { return r->EulerAngles(); }, [r](Vector3 v) { r->SetEulerAngles(v); }};
}

Channel LocalScale(Transform& t) {
    Ref<Transform> r(t);
    return {[r] { return r->LocalScale(); }, [r](Vector3 v) { r->SetLocalScale(v); }};
}

Tween Targeted(Tween tween, Transform& t) {
    return tween.SetTarget(t);
}

Tween MoveOn(Transform& t, Vector3 end, float seconds, bool local) {
    Channel c = Position(t, local);
    return Targeted(To<Vector3>(std::move(c.get), std::move(c.set), end, seconds), t);
}

Tween MoveAxisOn(Transform& t, Axis axis, float end, float seconds, bool local) {
    const int i = static_cast<int>(axis);
    Channel c = Position(t, local);
    return Targeted(To<float>([get = c.get, i] { return get()[i]; },
                              [c, i](float v) {
                                  Vector3 p = c.get();
                                  p[i] = v;
                                  c.set(p);
                              },
                              end, seconds),
                    t);
}

Tween RotateOn(Transform& t, Vector3 end, float seconds, RotateMode mode, bool local) {
    if (mode == RotateMode::Beyond360) {
        Channel c = EulerAngles(t, local);
        return Targeted(To<Vector3>(std::move(c.get), std::move(c.set), end, seconds), t);
    }
    Ref<Transform> r(t);
    if (local)
        return Targeted(
            To<Quaternion>([r] { return r->LocalRotation(); }, [r](Quaternion q) { r->SetLocalRotation(q); },
                           Quat::Euler(end), seconds),
            t);
    return Targeted(To<Quaternion>([r] { return r->Rotation(); }, [r](Quaternion q) { r->SetRotation(q); },
                                   Quat::Euler(end), seconds),
                    t);
}

Tween RotateOn(Transform& t, Quaternion end, float seconds, bool local) {
    Ref<Transform> r(t);
    if (local)
        return Targeted(To<Quaternion>([r] { return r->LocalRotation(); },
                                       [r](Quaternion q) { r->SetLocalRotation(q); }, end, seconds),
                        t);
    return Targeted(
        To<Quaternion>([r] { return r->Rotation(); }, [r](Quaternion q) { r->SetRotation(q); }, end, seconds),
        t);
}

Tween JumpOn(Transform& t, Vector3 end, float power, int jumps, float seconds, bool local) {
    Channel c = Position(t, local);
    return Targeted(
        Start(std::make_shared<JumpTween>(std::move(c.get), std::move(c.set), end, power, jumps, seconds)),
        t);
}

Tween PathOn(Transform& t, std::vector<Vector3> waypoints, float seconds, PathOptions options, bool local) {
    Channel c = Position(t, local);
    return Targeted(
        Start(std::make_shared<PathTween>(std::move(c.set), std::move(waypoints), seconds, options)), t);
}

Tween Vibrate(Transform& t, Channel c, VibrationTween::Offset offset, float seconds) {
    return Targeted(Start(std::make_shared<VibrationTween>(std::move(c.get), std::move(c.set),
                                                           std::move(offset), seconds)),
                    t);
}
}  // namespace

Tween Move(Transform& t, Vector3 end, float seconds) {
    return MoveOn(t, end, seconds, false);
}
Tween MoveAxis(Transform& t, Axis axis, float end, float seconds) {
    return MoveAxisOn(t, axis, end, seconds, false);
}
Tween LocalMove(Transform& t, Vector3 end, float seconds) {
    return MoveOn(t, end, seconds, true);
}
Tween LocalMoveAxis(Transform& t, Axis axis, float end, float seconds) {
    return MoveAxisOn(t, axis, end, seconds, true);
}

Tween Rotate(Transform& t, Vector3 end, float seconds, RotateMode mode) {
    return RotateOn(t, end, seconds, mode, false);
}
Tween LocalRotate(Transform& t, Vector3 end, float seconds, RotateMode mode) {
    return RotateOn(t, end, seconds, mode, true);
}
Tween Rotate(Transform& t, Quaternion end, float seconds) {
    return RotateOn(t, end, seconds, false);
}
Tween LocalRotate(Transform& t, Quaternion end, float seconds) {
    return RotateOn(t, end, seconds, true);
}

Tween Scale(Transform& t, Vector3 end, float seconds) {
    Channel c = LocalScale(t);
    return Targeted(To<Vector3>(std::move(c.get), std::move(c.set), end, seconds), t);
}
Tween Scale(Transform& t, float end, float seconds) {
    return Scale(t, Vector3(end), seconds);
}

Tween Jump(Transform& t, Vector3 end, float power, int jumps, float seconds) {
    return JumpOn(t, end, power, jumps, seconds, false);
}
Tween LocalJump(Transform& t, Vector3 end, float power, int jumps, float seconds) {
    return JumpOn(t, end, power, jumps, seconds, true);
}

Tween Path(Transform& t, std::vector<Vector3> waypoints, float seconds, PathOptions options) {
    return PathOn(t, std::move(waypoints), seconds, options, false);
}
Tween LocalPath(Transform& t, std::vector<Vector3> waypoints, float seconds, PathOptions options) {
    return PathOn(t, std::move(waypoints), seconds, options, true);
}

Tween PunchPosition(Transform& t, Vector3 punch, float seconds, int vibrato, float elasticity) {
    return Vibrate(t, Position(t, true), VibrationTween::Punch(punch, vibrato, elasticity), seconds);
}
Tween PunchRotation(Transform& t, Vector3 punch, float seconds, int vibrato, float elasticity) {
    return Vibrate(t, EulerAngles(t, true), VibrationTween::Punch(punch, vibrato, elasticity), seconds);
}
Tween PunchScale(Transform& t, Vector3 punch, float seconds, int vibrato, float elasticity) {
    return Vibrate(t, LocalScale(t), VibrationTween::Punch(punch, vibrato, elasticity), seconds);
}
Tween ShakePosition(Transform& t, float seconds, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    return Vibrate(t, Position(t, true),
                   VibrationTween::Shake(strength, seconds, vibrato, randomness, fadeOut), seconds);
}
Tween ShakeRotation(Transform& t, float seconds, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    return Vibrate(t, EulerAngles(t, true),
                   VibrationTween::Shake(strength, seconds, vibrato, randomness, fadeOut), seconds);
}
Tween ShakeScale(Transform& t, float seconds, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Vibrate(t, LocalScale(t), VibrationTween::Shake(strength, seconds, vibrato, randomness, fadeOut),
                   seconds);
}

}  // namespace engine::Tweens
