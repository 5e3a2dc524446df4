#pragma once
// The built-in shapes, one shared mesh each. Sizes: cube 1 on a side; sphere 1 across;
// capsule and cylinder 2 tall and 1 across, along Y; plane 10 by 10 in XZ facing +Y;
// quad 1 by 1 in XY facing -Z (towards a camera looking along +Z).
#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

std::shared_ptr<const Mesh> GetPrimitiveMesh(PrimitiveType type);

}  // namespace engine
