#pragma once
// Registers the UI component types under their class names, so that templates, scenes
// and data files can name them.
namespace engine {

void RegisterUiTypes();

}  // namespace engine
