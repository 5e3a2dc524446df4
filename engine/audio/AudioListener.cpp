/*
 * Keeps the audio system's list of listeners matched to what is enabled; disabling copes with an
 * absent system.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::OnEnable() {
    Engine::System<AudioSystem>().AddListener(*this);
}

void AudioListener::OnDisable() {
    if (auto* system = Engine::FindSystem<AudioSystem>()) system->RemoveListener(*this);
}

}  // namespace engine
