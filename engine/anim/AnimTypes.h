#pragma once
// Registers the animation component types under their class names, so that templates, scenes
// and data files can name them.
namespace engine {

void RegisterAnimTypes();

}  // namespace engine
