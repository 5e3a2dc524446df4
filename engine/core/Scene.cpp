/*
 * Hands out a scene's root objects as non-owning pointers, in stored order.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}
// Defined here because destroying roots_ needs the complete GameObject, which the header only
// forward-declares.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& root : roots_)
        out.push_back(root.get());
    return out;
}

}  // namespace engine
