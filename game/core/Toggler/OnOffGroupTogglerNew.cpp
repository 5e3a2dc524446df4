#include "game/core/Toggler/OnOffGroupTogglerNew.h"

#include "engine/tween/Tweens.h"
#include "modules/zem/Packages/Audio/AudioManager.h"

void OnOffGroupTogglerNew::SetState(bool isOpen) {
    if (engine::GameObject* group = onGroup.Get()) group->SetActive(isOpen);
    if (engine::GameObject* group = offGroup.Get()) group->SetActive(!isOpen);
}

void OnOffGroupTogglerNew::Open(std::function<void()> finish) {
    AfterDelay([this, finish = std::move(finish)] {
        if (auto* audio = ZemExtension::AudioManager::Ins()) audio->PlaySFX(openSound);
        SetState(true);
        Report(finish);
        if (engine::ParticleSystem* effect = openEffect.Get()) effect->Play();
    });
}

void OnOffGroupTogglerNew::Close(std::function<void()> finish) {
    AfterDelay([this, finish = std::move(finish)] {
        SetState(false);
        Report(finish);
    });
}

void OnOffGroupTogglerNew::AfterDelay(std::function<void()> action) {
    // A delayed call even for 0, so the report never comes inside Open or Close. Targeting
    // this component ends the call unrun once the component is gone.
    engine::Tweens::DelayedCall(timeDelay, std::move(action))
        .SetUpdate(engine::TweenUpdate::Unscaled)
        .SetTarget(*this);
}
