#pragma once
// A dissolve of its own object's renderer on debug keys, read in every build: L dissolves,
// K brings the default look back.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

class DisolveEffectNew : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> defaultMaterial;
    std::shared_ptr<engine::Material> disolveMaterial;  // reads "_DisolveValue"
    float timeDisolve = 0;                              // seconds
    engine::Ref<engine::ParticleSystem> particle;

    void Start() override;
    void Update() override;

    void Disolve();
    void ResetDefault();

    void Fields(engine::FieldVisitor& v) {
        v.Field("defaultMaterial", defaultMaterial);
        v.Field("disolveMaterial", disolveMaterial);
        v.Field("timeDisolve", timeDisolve);
        v.Field("particle", particle);
    }

private:
    engine::Ref<engine::Renderer> _renderer;  // the renderer of this object, taken at start
};
