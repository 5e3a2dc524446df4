#pragma once
// The behaviours of one object that contact callbacks go to (physics components never
// override them), kept until the object's components change.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {

class ContactReceivers {
public:
    // Handles: a callback may destroy any of them.
    const std::vector<Ref<Behaviour>>& Of(const GameObject& go);

private:
    std::vector<Ref<Behaviour>> behaviours_;
    uint32_t componentsVersion_ = 0;
    bool built_ = false;
};

}  // namespace engine
