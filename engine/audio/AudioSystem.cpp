/*
 * Drives all enabled sources once a frame and passes their voices to the output device. Sources
 * and listeners add and remove themselves as they are enabled and disabled. The lists hold Refs,
 * which are checked before use, so an entry whose object is gone is skipped.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

AudioSystem::AudioSystem() : device_(std::make_unique<NullAudioDevice>()) {}

// Null brings back the silent device, so device_ is always set and Step need not test it.
void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

void AudioSystem::AddSource(AudioSource& source) {
    sources_.emplace_back(source);
}

void AudioSystem::RemoveSource(AudioSource& source) {
    // Clears out dead entries in the same pass.
    std::erase_if(sources_, [&](const Ref<AudioSource>& ref) { return !ref || ref.Get() == &source; });
}

void AudioSystem::AddListener(AudioListener& listener) {
    listeners_.emplace_back(listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) {
    std::erase_if(listeners_, [&](const Ref<AudioListener>& ref) { return !ref || ref.Get() == &listener; });
}

AudioListener* AudioSystem::Listener() const {
    for (const Ref<AudioListener>& ref : listeners_) {
        if (AudioListener* listener = ref.Get()) return listener;
    }
    return nullptr;
}

void AudioSystem::Step(FrameStage) {
    // The device decides how much sound has played, and every source advances by that same amount.
    double played = device_->Advance(Time::UnscaledDeltaTime());
    AudioListener* listener = Listener();
    const Transform* ears = listener ? &listener->transform() : nullptr;
    voices_.clear();
    // Sources only change here, so the list cannot change under the loop.
    for (const Ref<AudioSource>& ref : sources_) {
        if (AudioSource* source = ref.Get()) {
            // Advance comes first so that a sound which has just ended is not handed over again.
            source->Advance(played);
            source->CollectVoices(ears, voices_);
        }
    }
    device_->Output(voices_);
}

}  // namespace engine
