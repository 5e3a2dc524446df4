#pragma once
// Adds every engine system to a new engine, once, in a fixed order (the frame itself is
// described in Engine.h). Systems sharing a stage run in this order: at the input stage
// input, then audio, then the local services' completions; at the end of the frame the
// input records clear before the URL opener runs. Also registers the engine's types and
// loaders and reads scenes from content.
#include "engine/services/DisplayMode.h"

namespace engine {

class Engine;

void InstallEngineSystems(Engine& engine, DisplayMode mode);

}  // namespace engine
