#pragma once

namespace ZemExtension {

// The names are part of the saved keys ("audio_volumn_SFX").
enum class AudioMixerGroupType { Master = 0, BgMusic = 1, SFX = 2 };

}  // namespace ZemExtension
