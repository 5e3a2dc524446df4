/*
 * Prints the addresses of the current engine and of the two remote configuration systems it hands
 * out to standard output.
 */
#include <cstdio>
#include "engine/core/Engine.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/RemoteConfigService.h"
namespace Publisher {
void DebugLib() {
    auto& e = engine::Engine::Current();
    std::printf("lib: %p %p %p\n", (void*)&e, (void*)e.GetSystem<engine::RemoteConfigService>(),
                (void*)e.GetSystem<engine::LocalRemoteConfig>());
}
}  // namespace Publisher
