/*
 * Limits how often a clip can start, handing accepted plays to AudioManager.
 */
#include "modules/zem/Packages/Audio/SoundPlayer.h"

#include "engine/core/Time.h"
#include "modules/zem/Packages/Audio/AudioManager.h"

namespace ZemExtension {

SoundPlayer& SoundPlayer::PlaySound(const std::shared_ptr<const engine::AudioClip>& clip) {
    const float now = engine::Time::UnscaledTime();
    // Early calls are dropped, not queued: with a 0.1 s gap after a play at 5.0, one at 5.05 is
    // lost.
    if (now > lastTimePlaySound + delayTime) {
        lastTimePlaySound = now;
        if (AudioManager* manager = AudioManager::Ins()) manager->PlaySFX(clip);
    }
    return *this;
}

}  // namespace ZemExtension
