#pragma once
// Flickers a light smoothly between two intensities with noise over game time; each light
// draws its own offset into the noise, so neighbours flicker differently.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"

class FlickingLightNew : public engine::Behaviour {
public:
    engine::Ref<engine::Light> pointLight;  // the light on this object when not set
    float minIntensity = 0.5f;
    float maxIntensity = 2;
    float flickerSpeed = 2;  // noise steps per second
    float timeOffset = 0;    // drawn in [0, 100] at start

    void Start() override;
    void Update() override;

    void Fields(engine::FieldVisitor& v) {
        v.Field("pointLight", pointLight);
        v.Field("minIntensity", minIntensity);
        v.Field("maxIntensity", maxIntensity);
        v.Field("flickerSpeed", flickerSpeed);
    }
};
