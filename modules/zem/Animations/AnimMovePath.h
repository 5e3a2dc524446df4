#pragma once
// The two points a yo-yo moves between, from a local position along one axis.
#include <array>

#include "engine/core/Vector.h"

namespace ZemExtension {

enum class AnimAxis { X = 0, Y = 1, Z = 2 };
enum class AnimPivot { Positive = 0, Center = 1, Negative = 2 };

// [A, B], or [B, A] when reverse; B lies distance further along axis than A.
std::array<engine::Vector3, 2> AnimMovePath(engine::Vector3 from, float distance, AnimAxis axis,
                                            AnimPivot pivot, bool reverse);

}  // namespace ZemExtension
