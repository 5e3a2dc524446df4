/*
 * Collects the behaviours that hear an object's contacts, leaving out colliders and bodies, and
 * refills the list only when the object's component version changes. The result refers to the kept
 * list, so a later call may change it.
 */
#include "engine/physics/ContactReceivers.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

const std::vector<Ref<Behaviour>>& ContactReceivers::Of(const GameObject& go) {
    if (built_ && componentsVersion_ == go.ComponentsVersion()) return behaviours_;
    behaviours_.clear();
    for (const auto& component : go.Components()) {
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        if (behaviour && !dynamic_cast<Collider*>(behaviour) && !dynamic_cast<Rigidbody*>(behaviour))
            behaviours_.emplace_back(behaviour);
    }
    componentsVersion_ = go.ComponentsVersion();
    built_ = true;
    return behaviours_;
}

}  // namespace engine
