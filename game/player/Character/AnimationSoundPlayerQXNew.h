/*
 * Links an animation event to the audio manager, listening from Start until OnDestroy.
 */
#pragma once
// Plays a random one of its clips whenever the relay hears its event name.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "modules/zem/Animations/AnimationEventTrigger.h"

class AnimationSoundPlayerQXNew : public engine::Behaviour {
public:
    // Optional: without it nothing is registered.
    engine::Ref<ZemExtension::AnimationEventTrigger> trigger;
    std::vector<std::shared_ptr<engine::AudioClip>> sounds;
    // Read on registering and again on withdrawing, so it must not change in between.
    std::string eventName;

    void Start() override;
    void OnDestroy() override;

    void Fields(engine::FieldVisitor& v) {
        v.Field("trigger", trigger);
        v.Field("sounds", sounds);
        v.Field("eventName", eventName);
    }

private:
    void PlaySound() const;

    // Comes from RegisterEvent and is handed back in OnDestroy to withdraw that registration.
    engine::EventToken token_;
};
