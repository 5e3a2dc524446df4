#pragma once
// Draws the mesh of the object's MeshFilter with its materials (one per sub-mesh slot).
#include "engine/core/Rect.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    // The mesh's bounds in world space (empty at the object's position without a mesh).
    Bounds WorldBounds() const;
};

}  // namespace engine
