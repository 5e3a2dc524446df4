/*
 * Maps each mixer group to its name in the mixer, its volume parameter and its saved-key name, and
 * converts volume to decibels.
 */
#include "modules/zem/Packages/Audio/AudioUltilities.h"

#include <cmath>

namespace ZemExtension::AudioUltilities {

std::string GetMixerGroupName(AudioMixerGroupType type) {
    switch (type) {
        case AudioMixerGroupType::Master:
            return "Master";
        case AudioMixerGroupType::BgMusic:
            return "BgMusic";
        default:
            return "Sfx";
    }
}

std::string GetVolumnParamName(AudioMixerGroupType type) {
    return GetMixerGroupName(type) + "Volume";
}

std::string GetTypeName(AudioMixerGroupType type) {
    switch (type) {
        case AudioMixerGroupType::Master:
            return "Master";
        case AudioMixerGroupType::BgMusic:
            return "BgMusic";
        // Spelled differently from the mixer's "Sfx"; changing it would orphan settings already
        // saved.
        default:
            return "SFX";
    }
}

float GetDbValue(float volume) {
    // The small offset keeps log10 finite at 0; a volume of 0.5 gives about -6 dB.
    return 20.0f * std::log10(volume + 1e-6f);
}

}  // namespace ZemExtension::AudioUltilities
