#pragma once
// Registers the audio component types under their class names, so that templates, scenes
// and data files can name them.
namespace engine {

void RegisterAudioTypes();

}  // namespace engine
