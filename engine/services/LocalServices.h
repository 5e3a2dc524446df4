#pragma once
// Registers the local ad network, analytics, remote configuration, attribution, URL opener
// and haptics with an engine, configured by the service settings of the data folder. Game
// code finds each by its interface: Engine::FindSystem<AdService>().
#include "engine/core/Engine.h"
#include "engine/services/DisplayMode.h"

namespace engine {

void AddLocalServices(Engine& engine, DisplayMode mode);

}  // namespace engine
