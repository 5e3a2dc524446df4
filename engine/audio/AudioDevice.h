#pragma once
// Where sound goes. The audio system asks it each frame how far playback has moved, then
// tells it what is playing; a window backend mixes the voices into its output.
#include <span>

#include "engine/audio/AudioVoice.h"

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Seconds of sound played since the last call; frameSeconds is the frame's real time.
    virtual double Advance(double frameSeconds) = 0;
    // The voices to hear from now on; the span lives for this call only.
    virtual void Output(std::span<const AudioVoice> voices) = 0;
};

}  // namespace engine
