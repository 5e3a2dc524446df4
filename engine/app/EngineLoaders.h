#pragma once
// Teaches Resources the engine's file kinds under content/Resources: pictures (".png") as
// sprites over their whole image, meshes (".obj") and sounds (".wav", ".ogg"). Safe to call
// more than once.
namespace engine {

void RegisterEngineLoaders();

}  // namespace engine
