#pragma once
// Relays the animator's "PatchEvent" clip events, by their text argument, to callbacks
// registered by name ("Action", "Hit", ...).
#include <string>
#include <string_view>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "modules/zem/Animations/Observer.h"

namespace ZemExtension {

class AnimationEventTrigger : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    engine::EventToken RegisterEvent(const std::string& eventName, Observer::Callback callback) {
        return trigger.RegisterEvent(eventName, std::move(callback));
    }
    void UnregisterEvent(const std::string& eventName, engine::EventToken token) {
        trigger.UnregisterEvent(eventName, token);
    }
    void PatchEvent(std::string_view eventName) { trigger.PatchEvent(eventName); }
    void ClearEvents() { trigger.ClearEvents(); }

    void OnAnimationEvent(const engine::AnimationEvent& event) override;

private:
    Observer trigger;
};

}  // namespace ZemExtension
