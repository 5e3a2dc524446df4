#pragma once
// A slider bound to one mixer group's saved volume.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "modules/zem/Packages/Audio/AudioMixerGroupType.h"

namespace ZemExtension {

class AudioSettingSlider : public engine::Behaviour {
public:
    AudioMixerGroupType mixerType = AudioMixerGroupType::Master;
    engine::Ref<engine::Slider> slider;

    // Shows the group's volume without saving it back: a group switched off shows 0 and
    // must keep the volume it returns to.
    void Start() override;

    void Fields(engine::FieldVisitor& v) {
        v.Field("mixerType", mixerType);
        v.Field("slider", slider);
    }
};

}  // namespace ZemExtension
