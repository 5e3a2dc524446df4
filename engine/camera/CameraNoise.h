#pragma once
// Perlin shake on its virtual camera: position and rotation offsets in the camera's own frame,
// scaled by the amplitude gain and sped up by the frequency gain. Runs in game time.
#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

class CameraNoise : public Component {
public:
    float AmplitudeGain() const { return amplitudeGain_; }  // 0: still
    void SetAmplitudeGain(float gain) { amplitudeGain_ = gain; }
    float FrequencyGain() const { return frequencyGain_; }
    void SetFrequencyGain(float gain) { frequencyGain_ = gain; }
    Vector3 PositionAmplitude() const { return positionAmplitude_; }  // world units at gain 1
    void SetPositionAmplitude(Vector3 amplitude) { positionAmplitude_ = amplitude; }
    Vector3 RotationAmplitude() const { return rotationAmplitude_; }  // degrees about x, y, z at gain 1
    void SetRotationAmplitude(Vector3 degrees) { rotationAmplitude_ = degrees; }
    float Frequency() const { return frequency_; }  // cycles per second at gain 1
    void SetFrequency(float hz) { frequency_ = hz; }

    void Fields(FieldVisitor& v) {
        v.Field("amplitudeGain", amplitudeGain_);
        v.Field("frequencyGain", frequencyGain_);
        v.Field("positionAmplitude", positionAmplitude_);
        v.Field("rotationAmplitude", rotationAmplitude_);
        v.Field("frequency", frequency_);
    }

    void Apply(CameraState& state, float deltaTime);

private:
    float amplitudeGain_ = 1;
    float frequencyGain_ = 1;
    Vector3 positionAmplitude_{0, 0, 0};
    Vector3 rotationAmplitude_{1, 1, 0.5f};
    float frequency_ = 1;
    float phase_ = 0;
};

}  // namespace engine
