#pragma once
// Registers the camera component types under their class names, so that templates, scenes
// and data files can name them.
namespace engine {

void RegisterCameraTypes();

}  // namespace engine
