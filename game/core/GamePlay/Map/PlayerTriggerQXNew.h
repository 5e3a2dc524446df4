#pragma once
// Base of level objects that react to the player's body entering their trigger collider:
// only a collider tagged "Player" whose object carries the player gets through.
#include "engine/core/Behaviour.h"
#include "engine/physics/Collider.h"

class PlayerQXNew;

class PlayerTriggerQXNew : public engine::Behaviour {
public:
    virtual void OnPlayerEnter(PlayerQXNew& player) = 0;

    void OnTriggerEnter(engine::Collider& other) override;
};
