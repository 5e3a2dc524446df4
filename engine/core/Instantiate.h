#pragma once
// Copies of objects, and their destruction.
#include "engine/core/GameObject.h"

namespace engine {

// A deep copy of original (named with "(Clone)") whose active components have run their
// creation and enable hooks when this returns. References inside the copied tree point
// to the copies. Without a parent it goes to the root of the active scene.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

// Copies the component's object and returns the copy's matching component.
template <class T>
T* Instantiate(const T& component, Transform* parent = nullptr);
template <class T>
T* Instantiate(const T& component, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

// Takes effect at the end of the frame (or after delay seconds of game time): children
// first, destroy hooks, then every handle to it reads null.
void Destroy(Object* object, float delay = 0);
// At once, for templates and tools; scene code uses Destroy.
void DestroyImmediate(Object* object);
// Keeps the object's root across single-mode scene loads.
void DontDestroyOnLoad(GameObject& object);

namespace detail {
GameObject* InstantiateMapped(const GameObject& original, const Vector3* position, const Quaternion* rotation,
                              Transform* parent, const Object* find, Object** found);
}

template <class T>
T* Instantiate(const T& component, Transform* parent) {
    Object* found = nullptr;
    detail::InstantiateMapped(component.gameObject(), nullptr, nullptr, parent, &component, &found);
    return static_cast<T*>(found);
}

template <class T>
T* Instantiate(const T& component, Vector3 position, Quaternion rotation, Transform* parent) {
    Object* found = nullptr;
    detail::InstantiateMapped(component.gameObject(), &position, &rotation, parent, &component, &found);
    return static_cast<T*>(found);
}

}  // namespace engine
