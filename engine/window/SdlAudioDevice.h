#pragma once
// Sound output through SDL: decodes each clip once (WAV through SDL, Ogg Vorbis through
// stb_vorbis) to 44.1 kHz stereo, and mixes the voices the audio system hands over on SDL's
// audio thread.
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioVoice.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
public:
    // Null (logged) when there is no audio device.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;

    double Advance(double frameSeconds) override { return frameSeconds; }
    void Output(std::span<const AudioVoice> voices) override;

    // Mixes frames of interleaved stereo floats (SDL's thread, and tests).
    void Mix(float* out, int frames);

private:
    struct Pcm {
        std::vector<float> samples;  // interleaved stereo at kRate
    };
    struct Playing {
        AudioVoice voice;
        std::shared_ptr<const Pcm> pcm;
        double position = 0;  // frames into the clip
    };
    SdlAudioDevice() = default;
    std::shared_ptr<const Pcm> Decode(const AudioClip& clip);

    static constexpr int kRate = 44100;
    unsigned device_ = 0;
    std::mutex mutex_;
    std::map<int, Playing> playing_;  // by source id
    std::map<const AudioClip*, std::shared_ptr<const Pcm>> decoded_;
};

}  // namespace engine
