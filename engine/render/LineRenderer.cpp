/*
 * Resizes and accesses the line's points, checking each signed index before it is used on the
 * vector.
 */
#include "engine/render/LineRenderer.h"

#include <stdexcept>
#include <string>

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line; converted directly it would become a huge size.
    size_t size = count < 0 ? 0 : static_cast<size_t>(count);
    // Growing A, B to 4 gives A, B, B, B.
    positions_.resize(size, positions_.empty() ? Vec3::zero : positions_.back());
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) throw std::out_of_range("line point " + std::to_string(index));
    return positions_[index];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount()) throw std::out_of_range("line point " + std::to_string(index));
    positions_[index] = position;
}

}  // namespace engine
