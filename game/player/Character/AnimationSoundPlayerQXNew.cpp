/*
 * Registers PlaySound with the relay on start and withdraws it on destruction.
 */
#include "game/player/Character/AnimationSoundPlayerQXNew.h"

#include "modules/zem/Common/ListExtension.h"
#include "modules/zem/Packages/Audio/AudioManager.h"

void AnimationSoundPlayerQXNew::Start() {
    if (trigger) token_ = trigger->RegisterEvent(eventName, [this] { PlaySound(); });
}

void AnimationSoundPlayerQXNew::OnDestroy() {
    // The registered callback captures this, so it must not stay with a relay that outlives the
    // object.
    if (trigger) trigger->UnregisterEvent(eventName, token_);
}

void AnimationSoundPlayerQXNew::PlaySound() const {
    if (sounds.empty()) return;
    if (auto* audio = ZemExtension::AudioManager::Ins())
        audio->PlaySFX(ZemExtension::ListExtension::RandomElement(sounds));
}
