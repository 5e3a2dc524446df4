#pragma once
// Particles emitted from the object's position in random directions: a steady rate and timed
// bursts over a cycle of Duration() seconds (repeating when looping), each particle living
// StartLifetime() seconds with its colour ramped over its life. Runs in game time.
// Play and Stop act on the systems of the children too unless told otherwise.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Vector.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    struct Burst {
        float time = 0;  // seconds into the cycle, [0, Duration())
        int count = 0;

        void Fields(FieldVisitor& v) {
            v.Field("time", time);
            v.Field("count", count);
        }
    };
    struct Particle {
        Vector3 position;  // world space
        Vector3 velocity;  // world units per second
        float age = 0;     // seconds
        float lifetime = 0;
        float size = 0;
        Color color;
    };

    // Restarts the cycle when not playing; a playing system goes on.
    void Play(bool withChildren = true);
    // Stops emitting; live particles finish their lives unless cleared.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // From Play until stopped, or until a finished one-shot cycle has no particle left.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }

    float Duration() const { return duration_; }  // seconds, >= 0.05
    void SetDuration(float seconds);
    bool Looping() const { return looping_; }
    void SetLooping(bool value) { looping_ = value; }
    bool PlayOnAwake() const { return playOnAwake_; }  // plays whenever the object is enabled
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    float StartLifetime() const { return startLifetime_; }  // seconds
    void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
    float StartSpeed() const { return startSpeed_; }  // world units per second
    void SetStartSpeed(float speed) { startSpeed_ = speed; }
    float StartSize() const { return startSize_; }  // world units
    void SetStartSize(float size) { startSize_ = size; }
    Color StartColor() const { return startColor_; }
    void SetStartColor(Color color) { startColor_ = color; }
    int MaxParticles() const { return maxParticles_; }  // emission beyond this is dropped
    void SetMaxParticles(int count) { maxParticles_ = count; }

    float RateOverTime() const { return rateOverTime_; }  // particles per second
    void SetRateOverTime(float rate) { rateOverTime_ = rate; }
    const std::vector<Burst>& Bursts() const { return bursts_; }
    void SetBursts(std::vector<Burst> bursts) { bursts_ = std::move(bursts); }

    // Multiplies the start colour from birth to death.
    void SetColorOverLifetime(Color atBirth, Color atDeath);

    void Fields(FieldVisitor& v) {
        v.Field("duration", duration_);
        v.Field("looping", looping_);
        v.Field("playOnAwake", playOnAwake_);
        v.Field("startLifetime", startLifetime_);
        v.Field("startSpeed", startSpeed_);
        v.Field("startSize", startSize_);
        v.Field("startColor", startColor_);
        v.Field("maxParticles", maxParticles_);
        v.Field("rateOverTime", rateOverTime_);
        v.Field("bursts", bursts_);
        v.Field("colorAtBirth", colorAtBirth_);
        v.Field("colorAtDeath", colorAtDeath_);
    }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void Simulate(float dt);
    void EmitCycle(float from, float to);
    void Emit(int count);

    float duration_ = 5;
    bool looping_ = true;
    bool playOnAwake_ = true;
    float startLifetime_ = 5;
    float startSpeed_ = 5;
    float startSize_ = 1;
    Color startColor_ = Color::White();
    int maxParticles_ = 1000;
    float rateOverTime_ = 10;
    std::vector<Burst> bursts_;
    Color colorAtBirth_ = Color::White();
    Color colorAtDeath_ = Color::White();

    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;  // seconds into the current cycle
    float rateCarry_ = 0;  // fraction of a particle owed by the rate
    std::vector<Particle> particles_;
};

}  // namespace engine
