/*
 * Turns a constant acceleration into a speed change for each physics step: a force of 10 with a
 * step of 0.02 seconds adds 0.2 along forward.
 */
#include "game/player/Map/EnvironmentForceQXNew.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/player/SimpleCharacterController/SimpleCharacterControllerNew.h"

void EnvironmentForceQXNew::OnTriggerStay(engine::Collider& other) {
    auto* motor = other.gameObject().GetComponent<SCharacter::SimpleCharacterControllerNew>();
    if (!motor) return;
    motor->AddEnvForce(transform().Forward() * (constForce * engine::Time::FixedDeltaTime()));
    if (removePlayerGravity) motor->RemoveGravity();
}
