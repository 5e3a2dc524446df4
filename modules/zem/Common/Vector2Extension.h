#pragma once
#include <ranges>
#include <vector>

#include "engine/core/Vector.h"

namespace ZemExtension::Vector2Extension {

// (x, y, 0) for each point, made while walking.
inline auto IEnumerableVector3(const std::vector<engine::Vector2>& vectors) {
    return vectors | std::views::transform([](engine::Vector2 v) { return engine::Vector3{v.x, v.y, 0}; });
}

}  // namespace ZemExtension::Vector2Extension
