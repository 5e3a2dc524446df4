#pragma once
// Shows hits and deaths on one renderer by swapping its material and driving a shader value
// in game time: a blink on the highlight material that returns to the default one, or a
// dissolve that stays until ResetDefault. Each request stops the effect running before it.
// Values are written to the renderer's own copy, never to the authored material.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

class RendererEffectorNew : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> _renderer;
    std::shared_ptr<engine::Material> defaultMaterial;
    std::shared_ptr<engine::Material> highlightMaterial;  // reads "_BlinkColor" and "_BlinkValue"
    float timeFadeIn = 0.1f;                              // seconds
    float timeStay = 0;                                   // seconds
    float timeFadeOut = 0.1f;                             // seconds
    engine::Color highlightColor{1, 1, 1, 1};
    std::shared_ptr<engine::Material> dissolveMaterial;  // reads "_DisolveValue"
    float timeDissolve = 1;                              // seconds
    engine::Ref<engine::ParticleSystem> dissolveParticle;

    void Highlight();
    void Dissolve();
    void ResetDefault();
    void SetValue(const std::string& name, float value);
    void SetHighlightColor(engine::Color colour) { highlightColor = colour; }

    void Fields(engine::FieldVisitor& v) {
        v.Field("_renderer", _renderer);
        v.Field("defaultMaterial", defaultMaterial);
        v.Field("highlightMaterial", highlightMaterial);
        v.Field("timeFadeIn", timeFadeIn);
        v.Field("timeStay", timeStay);
        v.Field("timeFadeOut", timeFadeOut);
        v.Field("highlightColor", highlightColor);
        v.Field("dissolveMaterial", dissolveMaterial);
        v.Field("timeDissolve", timeDissolve);
        v.Field("dissolveParticle", dissolveParticle);
    }

private:
    engine::Routine BlinkThenReset();
};
