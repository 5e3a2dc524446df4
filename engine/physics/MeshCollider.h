#pragma once
// Triangles, for level geometry. Under a Rigidbody it is not part of the body's shape: it
// follows its transform like a kinematic object.
#include <vector>

#include "engine/physics/Collider.h"

class btTriangleMesh;

namespace engine {

class MeshCollider : public Collider {
public:
    MeshCollider();
    MeshCollider(const MeshCollider& other);
    ~MeshCollider() override;

    // Local positions and three indices per triangle; out-of-range triangles are dropped.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);
    // A unit cube, like the box primitive.
    void SetCubeMesh();
    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;

private:
    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
    mutable std::unique_ptr<btTriangleMesh> triangles_;  // shared with the built shape
};

}  // namespace engine
