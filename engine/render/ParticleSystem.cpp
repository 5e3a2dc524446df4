/*
 * Ages, moves and removes particles, then emits new ones, once per Update. Simulate cuts the frame
 * at cycle ends and hands each stretch to EmitCycle, which turns bursts and the steady rate into
 * counts for Emit. Live particles are simulated whether or not the system is playing, so they can
 * outlast a Stop. Emission comes after ageing, so a new particle starts its first frame at age
 * zero.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren) return {this};
    return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren)) {
        if (system->playing_) continue;
        system->playing_ = true;
        system->emitting_ = true;
        system->cycleTime_ = 0;
        system->rateCarry_ = 0;
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* system : Targets(withChildren)) {
        system->playing_ = false;
        system->emitting_ = false;
        if (clear) system->particles_.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren))
        system->particles_.clear();
}

void ParticleSystem::SetDuration(float seconds) {
    // A zero duration would give Simulate steps of zero length, and its loop would never use up
    // the frame on a looping system.
    duration_ = std::max(seconds, 0.05f);
}

void ParticleSystem::SetColorOverLifetime(Color atBirth, Color atDeath) {
    colorAtBirth_ = atBirth;
    colorAtDeath_ = atDeath;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake_) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false, true);
}

void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Simulate(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    // A long frame may cross the end of one or more cycles.
    float remaining = dt;
    while (emitting_ && remaining > 0) {
        // A 12 second frame over a 5 second cycle starting at 0 runs as steps of 5, 5 and 2.
        float step = std::min(remaining, duration_ - cycleTime_);
        EmitCycle(cycleTime_, cycleTime_ + step);
        cycleTime_ += step;
        remaining -= step;
        if (cycleTime_ >= duration_) {
            cycleTime_ = 0;
            // Without looping, emission ends here and the rest of the frame emits nothing.
            emitting_ = looping_;
        }
    }
    for (Particle& p : particles_) {
        float life = p.lifetime > 0 ? p.age / p.lifetime : 1;
        // Recomputed from the current start colour, so a change to it also shows on particles
        // already alive.
        p.color = startColor_ * Color::Lerp(colorAtBirth_, colorAtDeath_, life);
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::EmitCycle(float from, float to) {
    for (const Burst& burst : bursts_) {
        // The range is half open, so a burst on the border between two steps fires once, in the
        // later one.
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
    // At 10 a second and 0.016 second steps, each adds 0.16. The seventh reaches 1.12, emits one
    // particle and carries 0.12 on.
    rateCarry_ += rateOverTime_ * (to - from);
    float whole = std::floor(rateCarry_);
    rateCarry_ -= whole;
    Emit(static_cast<int>(whole));
}

void ParticleSystem::Emit(int count) {
    Vector3 origin = transform().Position();
    // If the limit was lowered below the live count this goes negative, and the loop adds nothing.
    count = std::min(count, maxParticles_ - ParticleCount());
    for (int i = 0; i < count; ++i) {
        particles_.push_back(
            {origin, Random::OnUnitSphere() * startSpeed_, 0, startLifetime_, startSize_, startColor_});
    }
}

}  // namespace engine
