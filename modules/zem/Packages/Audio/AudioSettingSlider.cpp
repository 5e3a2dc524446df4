/*
 * Saves each slider move as the volume of its mixer group, which raises the event that makes
 * AudioManager update the mixer; without a slider it does nothing.
 */
#include "modules/zem/Packages/Audio/AudioSettingSlider.h"

#include "modules/zem/Packages/Audio/ZemAudioSettings.h"

namespace ZemExtension {

void AudioSettingSlider::Start() {
    if (!slider) return;
    slider->onValueChanged.Subscribe(*this,
                                     [this](float value) { ZemAudioSettings::SetVolumn(mixerType, value); });
    slider->SetValueWithoutNotify(ZemAudioSettings::GetVolumn(mixerType));
}

}  // namespace ZemExtension
