#pragma once
// Scenes by name from content/Scenes/<name>.json (the template format, see ContentBuilder).
#include "engine/core/SceneManager.h"

namespace engine {

// Makes scenes load from files when no scene of that name is registered in code.
void UseSceneFiles(SceneManager& scenes);

}  // namespace engine
