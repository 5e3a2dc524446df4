#pragma once
// A component that can refuse pointer hits on its object and the objects below it.
#include "engine/core/Vector.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // False lets the pointer through at this screen point (pixels). The camera is the
    // canvas's event camera (null for overlays), for converting the point.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine
