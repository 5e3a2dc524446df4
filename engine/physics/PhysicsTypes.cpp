/*
 * Enters the concrete physics components in the type registry. Each name is a string of its own,
 * so renaming a class does not change it, and a new component type needs its own line here.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes() {
    TypeRegistry::RegisterType<BoxCollider>("BoxCollider");
    TypeRegistry::RegisterType<CapsuleCollider>("CapsuleCollider");
    TypeRegistry::RegisterType<CharacterController>("CharacterController");
    TypeRegistry::RegisterType<MeshCollider>("MeshCollider");
    TypeRegistry::RegisterType<Rigidbody>("Rigidbody");
    TypeRegistry::RegisterType<SphereCollider>("SphereCollider");
}

}  // namespace engine
