#pragma once
// Names of the mixer's groups and exposed volumes, and linear volume to decibels.
#include <string>

#include "modules/zem/Packages/Audio/AudioMixerGroupType.h"

namespace ZemExtension::AudioUltilities {

// "Master", "BgMusic", "Sfx"; values outside the enumeration answer "Sfx".
std::string GetMixerGroupName(AudioMixerGroupType type);
// "MasterVolume", "BgMusicVolume", "SfxVolume"; likewise.
std::string GetVolumnParamName(AudioMixerGroupType type);
// The enumeration name used in saved keys.
std::string GetTypeName(AudioMixerGroupType type);
// 0 gives -120 dB, 1 about 0 dB.
float GetDbValue(float volume);

}  // namespace ZemExtension::AudioUltilities
