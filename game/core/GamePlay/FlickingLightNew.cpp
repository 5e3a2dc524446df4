/*
 * Start settles which light to drive and draws the noise offset; Update then samples the noise and
 * sets the intensity.
 */
#include "game/core/GamePlay/FlickingLightNew.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void FlickingLightNew::Start() {
    if (!pointLight) {
        if (engine::Light* own = GetComponent<engine::Light>()) pointLight = *own;
    }
    timeOffset = engine::Random::Range(0.0f, 100.0f);
}

void FlickingLightNew::Update() {
    engine::Light* light = pointLight.Get();
    if (!light) return;
    const float noise = engine::Mathf::PerlinNoise(engine::Time::GameTime() * flickerSpeed, timeOffset);
    // Clamping the noise keeps the intensity between the two bounds; with the defaults, noise of
    // 0.5 gives 0.5 + 0.5 * 1.5 = 1.25.
    light->SetIntensity(minIntensity + engine::Mathf::Clamp01(noise) * (maxIntensity - minIntensity));
}
