/*
 * Walks a phase through Perlin noise and adds the result to a camera state as a small shift and
 * turn.
 */
#include "engine/camera/CameraNoise.h"

#include "engine/core/Mathf.h"

namespace engine {

namespace {
// Three independent noise channels in [-1, 1], one per axis.
Vector3 Noise3(float phase) {
    return {Mathf::PerlinNoise(phase, 0.5f) * 2 - 1, Mathf::PerlinNoise(phase, 10.5f) * 2 - 1,
            Mathf::PerlinNoise(phase, 20.5f) * 2 - 1};
}
}  // namespace

void CameraNoise::Apply(CameraState& state, float deltaTime) {
    // The phase moves on even at zero amplitude, so a returning shake does not resume where it
    // stopped.
    phase_ += deltaTime * frequency_ * frequencyGain_;
    if (amplitudeGain_ == 0) return;
    Vector3 offset = Noise3(phase_) * positionAmplitude_ * amplitudeGain_;
    Vector3 turn = Noise3(phase_ + 100) * rotationAmplitude_ * amplitudeGain_;
    state.position += state.rotation * offset;
    state.rotation = state.rotation * Quat::Euler(turn);
}

}  // namespace engine
