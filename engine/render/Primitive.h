#pragma once
// A new object showing a built-in shape: a MeshFilter with the shared mesh and a MeshRenderer
// with the default material.
#include <string>

#include "engine/render/PrimitiveMesh.h"

namespace engine {

class GameObject;

GameObject* CreatePrimitive(PrimitiveType type, std::string name = "");

}  // namespace engine
