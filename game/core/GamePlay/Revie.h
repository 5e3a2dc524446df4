#pragma once
// Brings a killed bot or a broken object back after a delay of game time, with full health.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "modules/zem/Extensions/Singleton.h"

class Revie : public ZemExtension::Singleton<Revie> {
public:
    // Hides obj at once; after delay seconds, if it still exists, shows it again, heals its
    // health component to full when it has one, and calls callback (which may be empty).
    void Recycle(engine::GameObject& obj, float delay, std::function<void()> callback = {});

private:
    // Runs on the respawner, so it goes on while the hidden object is inactive.
    engine::Routine Respawn(engine::Ref<engine::GameObject> obj, float delay, std::function<void()> callback);
};
