#pragma once
// One hit of a ray, shape cast or controller sweep.
#include "engine/core/Vector.h"

namespace engine {

class Collider;

struct RaycastHit {
    Vector3 point{0, 0, 0};        // world position, metres
    Vector3 normal{0, 0, 0};       // unit, facing the caster
    float distance = 0;            // metres along the cast from its origin
    Collider* collider = nullptr;  // valid for the frame of the query only
};

// Whether a query sees trigger colliders; UseGlobal reads PhysicsWorld::QueriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine
