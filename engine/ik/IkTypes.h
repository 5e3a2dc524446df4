#pragma once
// Registers the IK component types under their class names, so that templates, scenes
// and data files can name them.
namespace engine {

void RegisterIkTypes();

}  // namespace engine
