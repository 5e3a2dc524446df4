#pragma once
// What a contact hook receives: the other side of a touching pair.
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    Vector3 point;     // world position, metres
    Vector3 normal;    // unit, from the other collider towards this one
    float separation;  // metres, negative when penetrating
};

struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, or null
    GameObject* gameObject = nullptr;
    Vector3 relativeVelocity{0, 0, 0};  // other minus this, metres per second
    std::vector<ContactPoint> contacts;
};

}  // namespace engine
