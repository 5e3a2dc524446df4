#pragma once
// Registers the physics component types under their class names, so that templates, scenes
// and data files can name them.
namespace engine {

void RegisterPhysicsTypes();

}  // namespace engine
