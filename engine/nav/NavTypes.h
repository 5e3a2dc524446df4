#pragma once
// Registers the navigation component types under their class names, so that templates, scenes
// and data files can name them.
namespace engine {

void RegisterNavTypes();

}  // namespace engine
