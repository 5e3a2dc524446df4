#pragma once
// One sound to be heard this frame, as the audio system hands it to the device.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioVoice {
    std::shared_ptr<const AudioClip> clip;
    int sourceId = 0;  // instance id of the playing source
    double time = 0;   // seconds into the clip
    float gain = 1;    // linear, after volume, mixer groups and distance
    float pitch = 1;   // playback rate
    float pan = 0;     // -1 left .. 1 right
    bool loop = false;
    bool oneShot = false;
};

}  // namespace engine
