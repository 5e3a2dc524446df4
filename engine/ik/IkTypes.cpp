/*
 * Pairs each IK behaviour with the name string that TypeRegistry knows it by.
 */
#include "engine/ik/IkTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "engine/ik/GrounderIK.h"

namespace engine {

void RegisterIkTypes() {
    TypeRegistry::RegisterType<BipedIK>("BipedIK");
    TypeRegistry::RegisterType<GrounderIK>("GrounderIK");
}

}  // namespace engine
