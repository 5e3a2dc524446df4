#pragma once
// Tween shortcuts for a Transform. Each targets the transform, so it stops by itself when
// the object is destroyed and Tweens::Kill(transform) reaches it. Seconds are durations
// (speeds in units or degrees per second with SetSpeedBased); world values unless Local.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class RotateMode {
    Fast,       // the shortest way to the end rotation
    Beyond360,  // through the Euler angles as given: 0 to 720 turns twice
};

enum class Axis { X, Y, Z };

namespace Tweens {

Tween Move(Transform& t, Vector3 end, float seconds);
Tween MoveAxis(Transform& t, Axis axis, float end, float seconds);
Tween LocalMove(Transform& t, Vector3 end, float seconds);
Tween LocalMoveAxis(Transform& t, Axis axis, float end, float seconds);

// Euler angles in degrees.
Tween Rotate(Transform& t, Vector3 end, float seconds, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& t, Vector3 end, float seconds, RotateMode mode = RotateMode::Fast);
Tween Rotate(Transform& t, Quaternion end, float seconds);
Tween LocalRotate(Transform& t, Quaternion end, float seconds);

Tween Scale(Transform& t, Vector3 end, float seconds);
Tween Scale(Transform& t, float end, float seconds);

// power: arc height in units; jumps: arcs on the way, >= 1.
Tween Jump(Transform& t, Vector3 end, float power, int jumps, float seconds);
Tween LocalJump(Transform& t, Vector3 end, float power, int jumps, float seconds);

Tween Path(Transform& t, std::vector<Vector3> waypoints, float seconds, PathOptions options = {});
Tween LocalPath(Transform& t, std::vector<Vector3> waypoints, float seconds, PathOptions options = {});

// Local position, local Euler angles (degrees) or local scale, back to the start at the end.
// vibrato: swings over the duration; elasticity [0, 1]: swing back past the start.
Tween PunchPosition(Transform& t, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform& t, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform& t, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1);
// strength: largest offset per axis; vibrato: jolts per second; randomness: degrees [0, 180].
Tween ShakePosition(Transform& t, float seconds, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeRotation(Transform& t, float seconds, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeScale(Transform& t, float seconds, Vector3 strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);

}  // namespace Tweens
}  // namespace engine
