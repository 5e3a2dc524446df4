/*
 * Overwrites the render settings' skybox once, with this component's own material.
 */
#include "game/core/Managers/SkyBoxManagerNew.h"

#include "engine/render/RenderSettings.h"

void SkyBoxManagerNew::Start() {
    engine::RenderSettings::SetSkybox(skyboxMaterial);
}
