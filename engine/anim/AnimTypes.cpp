/*
 * Ties two component classes to the names content uses; call it before loading content that names
 * them.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

void RegisterAnimTypes() {
    TypeRegistry::RegisterType<Animator>("Animator");
    TypeRegistry::RegisterType<HumanoidRig>("HumanoidRig");
}

}  // namespace engine
