#pragma once
// Adds the engine's systems to a new engine in the order the frame needs them: input first,
// then UI events, tweens before the physics world (so physics-step tweens move bodies before
// the world steps), audio, the local platform services and scene files from content.
#include "engine/services/DisplayMode.h"

namespace engine {

class Engine;

void InstallEngineSystems(Engine& engine, DisplayMode mode);

}  // namespace engine
