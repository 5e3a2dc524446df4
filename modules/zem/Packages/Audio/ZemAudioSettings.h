#pragma once
// Each mixer group's saved volume ("audio_volumn_<group>") and switch ("is_audio_on_<group>").
#include "engine/core/Event.h"
#include "modules/zem/Packages/Audio/AudioMixerGroupType.h"

namespace ZemExtension::ZemAudioSettings {

bool IsOn(AudioMixerGroupType type);  // default on
// Saves, then raises OnChangeAudioState.
void SetOn(AudioMixerGroupType type, bool on);
void Toggle(AudioMixerGroupType type);
// 0 while switched off; else the saved volume or the group's default.
float GetVolumn(AudioMixerGroupType type);
// The volume saved, whatever the switch says.
float GetSavedVolumn(AudioMixerGroupType type);
// value 0..1. Saves, then raises OnChangeAudioVolumn.
void SetVolumn(AudioMixerGroupType type, float value);

// Defaults are 1 for every group until set; they last for the run, unsaved.
void InitDefault();
void SetDefault(AudioMixerGroupType type, float value);
float GetDefault(AudioMixerGroupType type);

engine::Event<AudioMixerGroupType>& OnChangeAudioState();
engine::Event<AudioMixerGroupType>& OnChangeAudioVolumn();

}  // namespace ZemExtension::ZemAudioSettings
