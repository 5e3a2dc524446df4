#pragma once
// Keeps the root of its hierarchy across scene loads (the boot scene's managers).
#include "engine/core/Behaviour.h"

namespace ZemExtension {

class DontDestroyTag : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace ZemExtension
