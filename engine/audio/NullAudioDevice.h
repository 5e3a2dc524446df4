#pragma once
// The headless device: playback follows real frame time and nothing is heard; the last
// voices handed over stay readable.
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
public:
    double Advance(double frameSeconds) override { return frameSeconds; }
    void Output(std::span<const AudioVoice> voices) override { voices_.assign(voices.begin(), voices.end()); }

    const std::vector<AudioVoice>& Voices() const { return voices_; }

private:
    std::vector<AudioVoice> voices_;
};

}  // namespace engine
