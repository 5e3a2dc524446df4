#pragma once
// Triangle geometry in local space: positions, normals, texture coordinates and indices.
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

namespace engine {

class Mesh : public Asset {
public:
    explicit Mesh(std::string name = "Mesh") : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<Vector3>& Normals() const { return normals_; }
    const std::vector<Vector2>& Uv() const { return uv_; }
    const std::vector<int>& Triangles() const { return triangles_; }  // three indices a triangle
    const Bounds& GetBounds() const { return bounds_; }

    // Replaces the geometry and recomputes the bounds. Normals and uv are empty or one per vertex.
    // Throws std::invalid_argument on a mismatched count or an index out of range.
    void SetGeometry(std::vector<Vector3> vertices, std::vector<Vector3> normals, std::vector<Vector2> uv,
                     std::vector<int> triangles);

private:
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    Bounds bounds_;
};

}  // namespace engine
