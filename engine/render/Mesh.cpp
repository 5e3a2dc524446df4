/*
 * Checks a whole set of geometry before storing any of it, so a rejected call leaves the old
 * vertices, triangles and bounds in place.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

namespace engine {

void Mesh::SetGeometry(std::vector<Vector3> vertices, std::vector<Vector3> normals, std::vector<Vector2> uv,
                       std::vector<int> triangles) {
    if (!normals.empty() && normals.size() != vertices.size()) {
        throw std::invalid_argument("mesh " + name_ + ": normals do not match the vertices");
    }
    if (!uv.empty() && uv.size() != vertices.size()) {
        throw std::invalid_argument("mesh " + name_ + ": uv do not match the vertices");
    }
    if (triangles.size() % 3 != 0) throw std::invalid_argument("mesh " + name_ + ": partial triangle");
    for (int index : triangles) {
        // With no vertices every index fails here, so an empty mesh must come with no triangles.
        if (index < 0 || index >= static_cast<int>(vertices.size())) {
            throw std::invalid_argument("mesh " + name_ + ": triangle index out of range");
        }
    }
    // Reset first, or a mesh emptied of vertices would keep its old box. The box grows from the
    // first vertex and not from the origin, which may lie outside the mesh.
    bounds_ = {};
    if (!vertices.empty()) {
        Vector3 min = vertices[0], max = vertices[0];
        for (const Vector3& v : vertices) {
            min = glm::min(min, v);
            max = glm::max(max, v);
        }
        bounds_ = Bounds::FromMinMax(min, max);
    }
    vertices_ = std::move(vertices);
    normals_ = std::move(normals);
    uv_ = std::move(uv);
    triangles_ = std::move(triangles);
}

}  // namespace engine
