#pragma once
// Vectors and matrices: glm types under engine names. +Y up, +Z forward, +X right.
#include <glm/glm.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Matrix4x4 = glm::mat4;

namespace Vec3 {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 down{0, -1, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 back{0, 0, -1};
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 left{-1, 0, 0};

float Magnitude(Vector3 v);
float SqrMagnitude(Vector3 v);
float Distance(Vector3 a, Vector3 b);
// Unit vector, or zero for a (near) zero vector.
Vector3 Normalized(Vector3 v);
Vector3 Lerp(Vector3 a, Vector3 b, float t);  // t clamped to [0, 1]
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
// Critically damped spring towards target; velocity is carried between calls. smoothTime in seconds.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);
Vector3 ClampMagnitude(Vector3 v, float maxLength);
Vector3 Project(Vector3 v, Vector3 onNormal);
Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
Vector3 Reflect(Vector3 direction, Vector3 normal);
// Unsigned angle in degrees, [0, 180].
float Angle(Vector3 from, Vector3 to);
// Angle in degrees, negative when the turn from -> to is clockwise about axis.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
// Spherical interpolation of directions (magnitudes interpolated linearly).
Vector3 Slerp(Vector3 a, Vector3 b, float t);
Vector3 Scale(Vector3 a, Vector3 b);
}  // namespace Vec3

namespace Vec2 {
inline constexpr Vector2 zero{0, 0};
inline constexpr Vector2 one{1, 1};
float Magnitude(Vector2 v);
Vector2 Normalized(Vector2 v);
Vector2 ClampMagnitude(Vector2 v, float maxLength);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
Vector2 Lerp(Vector2 a, Vector2 b, float t);
float Angle(Vector2 from, Vector2 to);
float SignedAngle(Vector2 from, Vector2 to);
}  // namespace Vec2

}  // namespace engine
