#pragma once
// Plays a particle system when open and stops it when closed; the other way round with reverse.
#include "engine/render/ParticleSystem.h"
#include "game/core/Toggler/InstantToggler.h"

class ParticleTogglerNew : public InstantToggler {
public:
    engine::Ref<engine::ParticleSystem> particle;
    bool reverse = false;

    void SetState(bool isOpen) override;

    void Fields(engine::FieldVisitor& v) {
        TogglerNew::Fields(v);
        v.Field("particle", particle);
        v.Field("reverse", reverse);
    }

protected:
    std::string_view MissingReference() const override { return particle ? "" : "particle"; }
};
