#pragma once
// A component that can refuse pointer hits on its object and the objects below it.
#include "engine/core/Vector.h"

namespace engine {

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // False lets the pointer through at this screen point (pixels).
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace engine
