/*
 * Keeps an obstacle's shape and tells NavWorld when the hole it carves has to appear, change or
 * go. Shape setters all end in Changed, which swaps the old hole for a new one.
 */
#include "engine/nav/NavMeshObstacle.h"

#include "engine/nav/NavWorld.h"

namespace engine {

NavMeshObstacle::NavMeshObstacle(const NavMeshObstacle& other)
    : Behaviour(other),
      shape_(other.shape_),
      center_(other.center_),
      size_(other.size_),
      moveThreshold_(other.moveThreshold_) {}

void NavMeshObstacle::SetShape(NavMeshObstacleShape shape) {
    shape_ = shape;
    Changed();
}
void NavMeshObstacle::SetCenter(Vector3 center) {
    center_ = center;
    Changed();
}
void NavMeshObstacle::SetSize(Vector3 size) {
    size_ = size;
    Changed();
}

// Carved again with the new shape.
void NavMeshObstacle::Changed() {
    // A disabled obstacle has no hole; OnEnable carves with the values set meanwhile.
    if (!IsActiveAndEnabled()) return;
    NavWorld& world = Engine::System<NavWorld>();
    // Removal comes first because carving overwrites obstacleRef_, the handle needed to remove the
    // old hole.
    world.RemoveObstacle(*this);
    world.AddObstacle(*this);
}

void NavMeshObstacle::OnEnable() {
    Engine::System<NavWorld>().AddObstacle(*this);
}
void NavMeshObstacle::OnDisable() {
    if (auto* world = Engine::FindSystem<NavWorld>()) world->RemoveObstacle(*this);
}

}  // namespace engine
