#pragma once
// Keeps a particle system playing while IsPlaying is set; others only set the flag.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

class ParticlePlayerQXNew : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> particle;
    bool IsPlaying = false;

    void Update() override;

    void Fields(engine::FieldVisitor& v) { v.Field("particle", particle); }

private:
    bool isPlaying = false;  // what was last applied
};
