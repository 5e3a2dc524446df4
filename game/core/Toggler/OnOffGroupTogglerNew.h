#pragma once
// Shows onGroup and hides offGroup when open, the other way round when closed. Open and
// Close act after timeDelay seconds of real time, so they work while the game is paused;
// a pending one is dropped when this component is destroyed.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Toggler/TogglerNew.h"

class OnOffGroupTogglerNew : public TogglerNew {
public:
    engine::Ref<engine::GameObject> onGroup;         // optional
    engine::Ref<engine::GameObject> offGroup;        // optional
    float timeDelay = 0;                             // seconds of real time
    engine::Ref<engine::ParticleSystem> openEffect;  // optional
    std::shared_ptr<engine::AudioClip> openSound;

    void SetState(bool isOpen) override;
    // After the delay: the sound, the state, the report, then the effect.
    void Open(std::function<void()> finish) override;
    void Close(std::function<void()> finish) override;

    void Fields(engine::FieldVisitor& v) {
        TogglerNew::Fields(v);
        v.Field("onGroup", onGroup);
        v.Field("offGroup", offGroup);
        v.Field("timeDelay", timeDelay);
        v.Field("openEffect", openEffect);
        v.Field("openSound", openSound);
    }

private:
    void AfterDelay(std::function<void()> action);
};
