/*
 * Stores each group's switch and volume under separate keys, so muting never loses the chosen
 * level. Setters save first and then raise an event carrying only the group; listeners read the
 * new value back through GetVolumn. Defaults live in memory and are used when no volume has been
 * saved.
 */
#include "modules/zem/Packages/Audio/ZemAudioSettings.h"

#include <string>
#include <vector>

#include "engine/data/Prefs.h"
#include "modules/zem/Packages/Audio/AudioUltilities.h"
#include "modules/zem/Prefs/PlayerPrefsExtension.h"
#include "modules/zem/Prefs/PlayerPrefsKeys.h"

namespace ZemExtension::ZemAudioSettings {

namespace {

std::vector<float>& DefaultVolums() {
    static std::vector<float> volums;
    return volums;
}

size_t Slot(AudioMixerGroupType type) {
    const int value = static_cast<int>(type);
    // Values outside the enumeration share the SFX slot, matching the names that AudioUltilities
    // gives them.
    return value >= 0 && value <= 2 ? static_cast<size_t>(value) : 2;
}

std::string OnKey(AudioMixerGroupType type) {
    return PlayerPrefsKeys::IS_AUDIO_ON + AudioUltilities::GetTypeName(type);
}

std::string VolumnKey(AudioMixerGroupType type) {
    return PlayerPrefsKeys::AUDIO_VOLUMN + AudioUltilities::GetTypeName(type);
}

}  // namespace

bool IsOn(AudioMixerGroupType type) {
    return PlayerPrefsExtension::GetBool(OnKey(type), true);
}

void SetOn(AudioMixerGroupType type, bool on) {
    PlayerPrefsExtension::SetBool(OnKey(type), on);
    // Raised after saving, because listeners such as AudioManager read the setting again instead
    // of receiving it.
    OnChangeAudioState().Raise(type);
}

void Toggle(AudioMixerGroupType type) {
    SetOn(type, !IsOn(type));
}

float GetVolumn(AudioMixerGroupType type) {
    return IsOn(type) ? GetSavedVolumn(type) : 0.0f;
}

float GetSavedVolumn(AudioMixerGroupType type) {
    return engine::Prefs::GetFloat(VolumnKey(type), GetDefault(type));
}

void SetVolumn(AudioMixerGroupType type, float value) {
    // Saved even while the group is off; it is heard once the group is switched on.
    engine::Prefs::SetFloat(VolumnKey(type), value);
    OnChangeAudioVolumn().Raise(type);
}

void InitDefault() {
    // Fills the list only once, so later calls keep the values given to SetDefault.
    if (DefaultVolums().empty()) DefaultVolums() = {1.0f, 1.0f, 1.0f};
}

void SetDefault(AudioMixerGroupType type, float value) {
    InitDefault();
    DefaultVolums()[Slot(type)] = value;
}

float GetDefault(AudioMixerGroupType type) {
    // Without this the list could still be empty and the index below would be out of range.
    InitDefault();
    return DefaultVolums()[Slot(type)];
}

engine::Event<AudioMixerGroupType>& OnChangeAudioState() {
    // Created on first use, so subscribers do not depend on the initialisation order of globals.
    static engine::Event<AudioMixerGroupType> event;
    return event;
}

engine::Event<AudioMixerGroupType>& OnChangeAudioVolumn() {
    static engine::Event<AudioMixerGroupType> event;
    return event;
}

}  // namespace ZemExtension::ZemAudioSettings
