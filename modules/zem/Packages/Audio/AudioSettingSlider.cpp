#include "modules/zem/Packages/Audio/AudioSettingSlider.h"

#include "engine/data/RemapFieldReferences.h"
#include "modules/zem/Packages/Audio/ZemAudioSettings.h"

namespace ZemExtension {

void AudioSettingSlider::Start() {
    if (!slider) return;
    slider->onValueChanged.Subscribe(*this,
                                     [this](float value) { ZemAudioSettings::SetVolumn(mixerType, value); });
    slider->SetValueWithoutNotify(ZemAudioSettings::GetVolumn(mixerType));
}

void AudioSettingSlider::RemapReferences(const engine::CloneMap& map) {
    engine::RemapFieldReferences(*this, map);
}

}  // namespace ZemExtension
