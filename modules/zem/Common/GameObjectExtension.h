#pragma once
// Switching many objects on or off, and a unique component.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace ZemExtension::GameObjectExtension {

template <class T>
void SetActive(const std::vector<T*>& list, bool isActive) {
    for (T* c : list)
        c->gameObject().SetActive(isActive);
}

// Switches each object on in turn, waiting time game seconds after each. Start it on a host.
template <class T>
engine::Routine IEActive(std::vector<engine::Ref<T>> list, float time) {
    for (const engine::Ref<T>& c : list) {
        if (c) c->gameObject().SetActive(true);
        co_await engine::WaitForSeconds{time};
    }
}

template <class T>
T& AddUniqueComponent(engine::GameObject& obj) {
    return obj.GetOrAddComponent<T>();
}

}  // namespace ZemExtension::GameObjectExtension
