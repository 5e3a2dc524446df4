#pragma once
// A box or upright cylinder that carves a hole into the mesh while enabled. It follows its
// object when it has moved further than the move threshold.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Vector.h"

namespace engine {

enum class NavMeshObstacleShape { Box, Capsule };

class NavMeshObstacle : public Behaviour {
public:
    void Fields(FieldVisitor& v) {
        v.Field("shape", shape_);
        v.Field("center", center_);
        v.Field("size", size_);
        v.Field("carvingMoveThreshold", moveThreshold_);
    }

    NavMeshObstacle() = default;
    // A copy takes the shape; it carves its own hole.
    NavMeshObstacle(const NavMeshObstacle& other);

    NavMeshObstacleShape Shape() const { return shape_; }
    void SetShape(NavMeshObstacleShape shape);
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);  // local units
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size);  // box edges, local units; a capsule uses x as diameter, y as height
    float CarvingMoveThreshold() const { return moveThreshold_; }
    void SetCarvingMoveThreshold(float metres) { moveThreshold_ = metres; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;
    void Changed();

    NavMeshObstacleShape shape_ = NavMeshObstacleShape::Box;
    Vector3 center_{0, 0, 0};
    Vector3 size_{1, 1, 1};
    float moveThreshold_ = 0.1f;
    unsigned int obstacleRef_ = 0;  // the tile cache's, 0 when not carved
    Vector3 carvedAt_{0, 0, 0};
};

}  // namespace engine
