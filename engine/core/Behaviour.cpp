/*
 * Passes enabled changes to the world and hands routines to the current engine's scheduler, with
 * this component as their owner.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an engine or an owning object only the flag changes, and IsActiveAndEnabled takes it
    // into account later.
    if (Engine* engine = Engine::TryCurrent(); engine && gameObject_)
        engine->GetWorld().OnEnabledChanged(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->ActiveInHierarchy() && gameObject_->IsLive();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& routine) {
    Engine::Current().Routines().Stop(routine);
}

void Behaviour::StopAllRoutines() {
    Engine::Current().Routines().StopAll(*this);
}

}  // namespace engine
