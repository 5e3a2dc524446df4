/*
 * Builds ready-made tweens of a transform's position, rotation and scale. The public functions
 * mostly pick world or local space and pass on to the helpers, which wrap the transform in a
 * channel that reads and writes one property and give that to the tween type that drives it. Every
 * tween made here gets the transform as its target, which is what ends it when the transform is
 * destroyed; a new shortcut must keep to that, through StartOn or its own SetTarget.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/tween/JumpTween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VibrationTween.h"

namespace engine::Tweens {

namespace {
TransformChannel Position(Transform& t, bool local) {
    return {t, local ? TransformProperty::LocalPosition : TransformProperty::Position};
}

TransformChannel EulerAngles(Transform& t, bool local) {
    return {t, local ? TransformProperty::LocalEulerAngles : TransformProperty::EulerAngles};
}

TransformChannel LocalScale(Transform& t) {
    return {t, TransformProperty::LocalScale};
}

// Starts a tween of the transform that stops by itself when the transform is destroyed.
template <class Core, class... Args>
Tween StartOn(Transform& t, Args&&... args) {
    // SetTarget returns a reference to the temporary handle, and the return by value copies the
    // handle before the temporary is gone.
    return Start(MakeTween<Core>(std::forward<Args>(args)...)).SetTarget(t);
}

Tween MoveOn(Transform& t, Vector3 end, float seconds, bool local) {
    return StartOn<ValueTween<Vector3, TransformChannel>>(t, Position(t, local), end, seconds);
}

Tween MoveAxisOn(Transform& t, Axis axis, float end, float seconds, bool local) {
    // The enumerators X, Y and Z are 0, 1 and 2 and serve as the vector index, so their order must
    // stay.
    const int i = static_cast<int>(axis);
    const TransformChannel c = Position(t, local);
    return To<float>([c, i] { return c.Get()[i]; },
                     [c, i](float v) {
                         // The position is read afresh for every write and one component replaced,
                         // so a tween of X and one of Y can run on the same transform together.
                         // Writing back a position remembered from the start would undo the other
                         // tween's work.
                         Vector3 p = c.Get();
                         p[i] = v;
                         c.Set(p);
                     },
                     end, seconds)
        .SetTarget(t);
}

Tween RotateOn(Transform& t, Quaternion end, float seconds, bool local) {
    return StartOn<ValueTween<Quaternion, RotationChannel>>(t, RotationChannel(t, local), end, seconds);
}

// Fast turns the angles into a single rotation, which loses whole turns: going from 0 to 720
// degrees about one axis would not move at all. Beyond360 tweens the three angles as plain
// numbers, so the same tween stands at 360 when its eased progress is 0.5.
Tween RotateOn(Transform& t, Vector3 end, float seconds, RotateMode mode, bool local) {
    if (mode == RotateMode::Beyond360)
        return StartOn<ValueTween<Vector3, TransformChannel>>(t, EulerAngles(t, local), end, seconds);
    return RotateOn(t, Quat::Euler(end), seconds, local);
}

Tween JumpOn(Transform& t, Vector3 end, float power, int jumps, float seconds, bool local) {
    return StartOn<JumpTween>(t, Position(t, local), end, power, jumps, seconds);
}

Tween PathOn(Transform& t, std::vector<Vector3> waypoints, float seconds, PathOptions options, bool local) {
    return StartOn<PathTween>(t, Position(t, local), std::move(waypoints), seconds, options);
}

// The type of the motion picks the VibrationTween, so punches and shakes share this one path.
template <class Motion>
Tween Vibrate(Transform& t, TransformChannel c, Motion motion, float seconds) {
    return StartOn<VibrationTween<Motion>>(t, c, std::move(motion), seconds);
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
    return StartOn<ValueTween<Vector3, TransformChannel>>(t, LocalScale(t), end, seconds);
}
Tween Scale(Transform& t, float end, float seconds) {
    // Vector3(end) selects the vector overload; passing the float on would call this function
    // again without end.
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

// PunchMotion is not given the duration, because vibrato counts swings over the whole tween: 10
// means 10 swings, however long it lasts.
Tween PunchPosition(Transform& t, Vector3 punch, float seconds, int vibrato, float elasticity) {
    return Vibrate(t, Position(t, true), PunchMotion(punch, vibrato, elasticity), seconds);
}
Tween PunchRotation(Transform& t, Vector3 punch, float seconds, int vibrato, float elasticity) {
    return Vibrate(t, EulerAngles(t, true), PunchMotion(punch, vibrato, elasticity), seconds);
}
Tween PunchScale(Transform& t, Vector3 punch, float seconds, int vibrato, float elasticity) {
    return Vibrate(t, LocalScale(t), PunchMotion(punch, vibrato, elasticity), seconds);
}
// ShakeMotion needs the duration as well, because vibrato is a rate here: 10 jolts per second over
// 2 seconds make 20.
Tween ShakePosition(Transform& t, float seconds, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    return Vibrate(t, Position(t, true), ShakeMotion(strength, seconds, vibrato, randomness, fadeOut),
                   seconds);
}
Tween ShakeRotation(Transform& t, float seconds, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    return Vibrate(t, EulerAngles(t, true), ShakeMotion(strength, seconds, vibrato, randomness, fadeOut),
                   seconds);
}
Tween ShakeScale(Transform& t, float seconds, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Vibrate(t, LocalScale(t), ShakeMotion(strength, seconds, vibrato, randomness, fadeOut), seconds);
}

}  // namespace engine::Tweens
