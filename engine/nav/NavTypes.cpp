/*
 * Pairs the four navigation component classes with the strings that data uses for them; changing a
 * string here stops data with the old one from resolving.
 */
#include "engine/nav/NavTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/OffMeshLink.h"

namespace engine {

void RegisterNavTypes() {
    TypeRegistry::RegisterType<NavMeshAgent>("NavMeshAgent");
    TypeRegistry::RegisterType<NavMeshObstacle>("NavMeshObstacle");
    TypeRegistry::RegisterType<NavMeshSurface>("NavMeshSurface");
    TypeRegistry::RegisterType<OffMeshLink>("OffMeshLink");
}

}  // namespace engine
