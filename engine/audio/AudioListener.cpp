#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::OnEnable() {
    AudioSystem::Of(Engine::Current()).AddListener(*this);
}

void AudioListener::OnDisable() {
    if (Engine* engine = Engine::TryCurrent()) AudioSystem::Of(*engine).RemoveListener(*this);
}

}  // namespace engine
