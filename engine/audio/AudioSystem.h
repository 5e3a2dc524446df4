#pragma once
// Advances every playing source by the device's playback time at the start of each frame
// and hands the device what is to be heard. Headless, the device is a NullAudioDevice.
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioListener;
class AudioSource;

class AudioSystem : public EngineSystem {
public:
    static constexpr FrameStage kStages[] = {FrameStage::Input};

    AudioSystem();

    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& Device() const { return *device_; }
    // The listener sources are heard from, or null.
    AudioListener* Listener() const;

    void Step(FrameStage stage) override;

private:
    friend class AudioSource;
    friend class AudioListener;
    void AddSource(AudioSource& source);
    void RemoveSource(AudioSource& source);
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);

    std::unique_ptr<AudioDevice> device_;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioListener>> listeners_;
    std::vector<AudioVoice> voices_;
};

}  // namespace engine
