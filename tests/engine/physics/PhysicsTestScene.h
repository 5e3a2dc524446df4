#pragma once
// Builders for small physics scenes in tests.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace engine::testing {

inline GameObject& MakeBox(const std::string& name, Vector3 position, Vector3 size,
                           Quaternion rotation = {1, 0, 0, 0}) {
    GameObject& go = *GameObject::Create(name);
    go.transform().SetPositionAndRotation(position, rotation);
    go.AddComponent<BoxCollider>().SetSize(size);
    return go;
}

// A 40 m floor whose top is at y = 0.
inline GameObject& MakeFloor() {
    return MakeBox("Floor", {0, -0.5f, 0}, {40, 1, 40});
}

}  // namespace engine::testing
