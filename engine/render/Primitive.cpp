/*
 * Builds an object from a shared mesh and a shared material, naming it after the mesh when no name
 * is given.
 */
#include "engine/render/Primitive.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {
std::shared_ptr<Material> DefaultMaterial() {
    // Created on the first call and then shared, so a write to it shows on every primitive still
    // using it.
    static const auto material = std::make_shared<Material>("Default-Material");
    return material;
}
}  // namespace

GameObject* CreatePrimitive(PrimitiveType type, std::string name) {
    auto mesh = GetPrimitiveMesh(type);
    GameObject* object = GameObject::Create(name.empty() ? mesh->Name() : std::move(name));
    object->AddComponent<MeshFilter>().SetMesh(mesh);
    object->AddComponent<MeshRenderer>().SetSharedMaterial(DefaultMaterial());
    return object;
}

}  // namespace engine
