/*
 * Turns a vertex and index list into a Bullet triangle shape at the scale asked for. Setting a
 * mesh only stores it and marks the shape changed; the physics world calls BuildShape later.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

namespace engine {

MeshCollider::MeshCollider() = default;
MeshCollider::MeshCollider(const MeshCollider& other)
    : Collider(other), vertices_(other.vertices_), indices_(other.indices_) {}

// Defined here, where btTriangleMesh is a complete type, as its unique_ptr needs.
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ShapeChanged();
}

void MeshCollider::SetCubeMesh() {
    std::vector<Vector3> corners;
    // Corner 5 has bits 1 and 4 set, so it is (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i)
        corners.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    // Two triangles per face, corners indexed by their x, y, z bits.
    SetMesh(std::move(corners), {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5});
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 scale) const {
    auto triangles = std::make_unique<btTriangleMesh>();
    const int count = static_cast<int>(vertices_.size());
    auto valid = [&](int i) { return i >= 0 && i < count; };
    // One or two leftover indices are ignored: with 7 of them the loop runs at 0 and 3 only.
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        int a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
        if (!valid(a) || !valid(b) || !valid(c)) continue;
        auto at = [&](int v) {
            Vector3 p = vertices_[v] * scale;
            return btVector3(p.x, p.y, p.z);
        };
        triangles->addTriangle(at(a), at(b), at(c));
    }
    // Bullet cannot build a tree over no triangles: keep an empty compound instead.
    if (triangles->getNumTriangles() == 0) {
        triangles_.reset();
        return std::make_unique<btCompoundShape>();
    }
    auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    // The Bullet shape keeps just a pointer to the triangle data, so the collider holds on to it.
    triangles_ = std::move(triangles);
    return shape;
}

}  // namespace engine
