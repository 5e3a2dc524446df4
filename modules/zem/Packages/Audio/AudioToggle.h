/*
 * Takes its starting state from the saved switch and writes changes back through SetOn, whose
 * event makes AudioManager mute or restore the group.
 */
#pragma once
// A toggle bound to one mixer group's saved switch.
#include "engine/core/FieldVisitor.h"
#include "modules/zem/GUI/Widgets/SettingToggle.h"
#include "modules/zem/Packages/Audio/AudioMixerGroupType.h"
#include "modules/zem/Packages/Audio/ZemAudioSettings.h"

namespace ZemExtension {

class AudioToggle : public SettingToggle {
public:
    AudioMixerGroupType mixerType = AudioMixerGroupType::Master;

    // A group with no saved switch starts as on.
    bool StartState() const override { return ZemAudioSettings::IsOn(mixerType); }
    void OnToggle(bool value) override { ZemAudioSettings::SetOn(mixerType, value); }

    void Fields(engine::FieldVisitor& v) { v.Field("mixerType", mixerType); }
};

}  // namespace ZemExtension
