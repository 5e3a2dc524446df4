/*
 * Keeps the sky and detail settings in one process-wide state, created on first use, which the
 * free functions read and write directly.
 */
#include "engine/render/RenderSettings.h"

namespace engine::RenderSettings {

namespace {
struct State {
    std::shared_ptr<Material> skybox;
    SkyGradient gradient;
    float lodBias = 1;
};
State& Current() {
    static State state;
    return state;
}
}  // namespace

std::shared_ptr<Material> Skybox() {
    return Current().skybox;
}
void SetSkybox(std::shared_ptr<Material> material) {
    Current().skybox = std::move(material);
}
SkyGradient Gradient() {
    return Current().gradient;
}
void SetGradient(SkyGradient gradient) {
    Current().gradient = gradient;
}
void SetSkyColor(Color color) {
    // Changes the gradient alone; a skybox set earlier stays set and still takes the place of the
    // colour.
    Current().gradient = {color, color, color};
}
float LodBias() {
    return Current().lodBias;
}
void SetLodBias(float bias) {
    Current().lodBias = bias;
}

}  // namespace engine::RenderSettings
