#pragma once
// Plays one clip at most once per delayTime seconds of real time.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace ZemExtension {

class SoundPlayer {
public:
    explicit SoundPlayer(float delayTime) : delayTime(delayTime) {}

    SoundPlayer& PlaySound(const std::shared_ptr<const engine::AudioClip>& clip);
    SoundPlayer& SetTimeDelay(float seconds) {
        delayTime = seconds;
        return *this;
    }

private:
    float lastTimePlaySound = 0;  // real time
    float delayTime;
};

}  // namespace ZemExtension
