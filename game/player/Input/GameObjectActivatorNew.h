#pragma once
// Switches its own object on or off, only when that changes its state.
#include "engine/core/Behaviour.h"

class GameObjectActivatorNew : public engine::Behaviour {
public:
    void Activate(bool isActive);
};
