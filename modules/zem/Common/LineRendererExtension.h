/*
 * Both names return the line's positions as a list of the caller's own, so editing it leaves the
 * line unchanged.
 */
#pragma once
#include <vector>

#include "engine/render/LineRenderer.h"

namespace ZemExtension::LineRendererExtension {

inline std::vector<engine::Vector3> GetPoints(const engine::LineRenderer& line) {
    return line.Positions();
}
inline std::vector<engine::Vector3> ListPosition(const engine::LineRenderer& line) {
    return GetPoints(line);
}

}  // namespace ZemExtension::LineRendererExtension
