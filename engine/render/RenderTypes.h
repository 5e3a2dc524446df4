#pragma once
// Registers the rendering component and data-asset types under their class names, so that templates, scenes
// and data files can name them.
namespace engine {

void RegisterRenderTypes();

}  // namespace engine
