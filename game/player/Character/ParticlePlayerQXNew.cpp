/*
 * Calls Play or Stop only when the flag differs from the last applied.
 */
#include "game/player/Character/ParticlePlayerQXNew.h"

void ParticlePlayerQXNew::Update() {
    if (!particle || IsPlaying == isPlaying) return;
    isPlaying = IsPlaying;
    if (isPlaying)
        particle->Play();
    else
        particle->Stop();
}
