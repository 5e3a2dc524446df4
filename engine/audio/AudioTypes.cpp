/*
 * Puts both audio components in the type registry, under the exact names that data has to use.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes() {
    TypeRegistry::RegisterType<AudioListener>("AudioListener");
    TypeRegistry::RegisterType<AudioSource>("AudioSource");
}

}  // namespace engine
