#pragma once
// A template loaded from content: a detached object tree, copied into scenes with
// Instantiate(template.Root()).
#include <memory>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"

namespace engine {

class Template : public Asset {
public:
    explicit Template(std::unique_ptr<GameObject> root) : root_(std::move(root)) {}
    GameObject& Root() const { return *root_; }

private:
    std::unique_ptr<GameObject> root_;
};

}  // namespace engine
