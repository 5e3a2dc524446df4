#pragma once
// Finds the graphics of one root canvas under a screen point in a single walk down its
// tree: the pointer's ray is carried into each object's space, subtrees outside a mask or
// under an inactive object are skipped, and each graphic under the point is confirmed with
// Graphic::Raycast (filters, groups). Results come in draw order, the topmost last.
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

class Canvas;
class Graphic;

namespace GraphicRaycaster {

void Raycast(const Canvas& rootCanvas, Vector2 screenPoint, std::vector<Graphic*>& hits);

}  // namespace GraphicRaycaster
}  // namespace engine
