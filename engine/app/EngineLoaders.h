#pragma once
// Teaches Resources the engine's file kinds under content/Resources: pictures (".png") as
// sprites over their whole image, meshes (".obj"), sounds (".wav", ".ogg"), and animator state
// graphs (".controller") and audio mixers (".mixer"), both JSON. Safe to call more than once.
namespace engine {

void RegisterEngineLoaders();

}  // namespace engine
