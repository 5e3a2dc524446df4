#pragma once
// Rotations. Euler angles in degrees, applied Z, then X, then Y.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Vector.h"

namespace engine {

using Quaternion = glm::quat;

namespace Quat {
inline const Quaternion identity{1, 0, 0, 0};

Quaternion Euler(Vector3 degrees);
Quaternion Euler(float x, float y, float z);
// Euler angles in [0, 360) that rebuild q through Euler().
Vector3 ToEuler(Quaternion q);
Quaternion AngleAxis(float degrees, Vector3 axis);
// Rotation whose forward (+Z) is forward and whose up is as close to up as possible.
// A zero forward gives identity.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vec3::up);
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Slerp(Quaternion a, Quaternion b, float t);  // t clamped; shortest path
Quaternion Lerp(Quaternion a, Quaternion b, float t);   // t clamped; normalized
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
float Angle(Quaternion a, Quaternion b);  // degrees, [0, 180]
Quaternion Inverse(Quaternion q);
}  // namespace Quat

}  // namespace engine
