/*
 * Swaps its object's renderer between a default and a dissolve material and ramps the dissolve
 * value over time. Start finds the renderer and sets the default look, after which the two keys or
 * direct calls switch between the states. Each switch stops the running routine first, so that two
 * ramps never write at once.
 */
#include "game/core/GamePlay/Attackable/DisolveEffectNew.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/core/GamePlay/Attackable/ShaderValueRamp.h"

void DisolveEffectNew::Start() {
    // Without a renderer on this object the reference stays empty, and later calls skip the
    // material work.
    if (engine::Renderer* own = GetComponent<engine::Renderer>()) _renderer = *own;
    ResetDefault();
}

void DisolveEffectNew::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::L)) Disolve();
    if (engine::Input::GetKeyDown(engine::KeyCode::K)) ResetDefault();
}

void DisolveEffectNew::Disolve() {
    // The particles play before the renderer check, so they show even when there is nothing to
    // dissolve.
    if (engine::ParticleSystem* effect = particle.Get()) effect->Play();
    StopAllRoutines();
    engine::Renderer* renderer = _renderer.Get();
    if (!renderer) return;
    renderer->SetSharedMaterial(disolveMaterial);
    // The value starts at 0.3 instead of 0: with timeDisolve at 2, one second in gives 0.3 + 0.5 *
    // 0.7 = 0.65.
    StartRoutine(HitEffects::RampShaderValue(_renderer, HitEffects::DisolveValue, 0.3f, 1, timeDisolve));
}

void DisolveEffectNew::ResetDefault() {
    StopAllRoutines();
    if (engine::Renderer* renderer = _renderer.Get()) renderer->SetSharedMaterial(defaultMaterial);
}
