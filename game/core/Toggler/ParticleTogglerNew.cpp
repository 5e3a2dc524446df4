/*
 * Plays the particles when open and stops them when closed, or the opposite with reverse set.
 */
#include "game/core/Toggler/ParticleTogglerNew.h"

void ParticleTogglerNew::SetState(bool isOpen) {
    engine::ParticleSystem* system = particle.Get();
    if (!system) return;
    if (isOpen != reverse)
        system->Play();
    else
        system->Stop();
}
