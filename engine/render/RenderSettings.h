#pragma once
// World-wide look: the sky behind everything and the level-of-detail bias.
// The sky is the skybox material when one is set, else a vertical gradient of three colours
// (one colour when all three are equal).
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Material.h"

namespace engine::RenderSettings {

std::shared_ptr<Material> Skybox();
void SetSkybox(std::shared_ptr<Material> material);  // null: the gradient
struct SkyGradient {
    Color top{0.35f, 0.55f, 0.85f, 1};
    Color horizon{0.75f, 0.82f, 0.9f, 1};
    Color bottom{0.35f, 0.33f, 0.3f, 1};
};
SkyGradient Gradient();
void SetGradient(SkyGradient gradient);
void SetSkyColor(Color color);  // one colour all over
// Multiplies level-of-detail switch distances: above 1 keeps detail farther away. > 0.
float LodBias();
void SetLodBias(float bias);

}  // namespace engine::RenderSettings
