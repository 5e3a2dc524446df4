/*
 * Measures an orthographic view and compares the screen's shape with a reference one. Both ratios
 * come from the same helper, so their quotient is 1 when the shapes match.
 */
#include "modules/zem/Common/CameraExtension.h"

#include "engine/render/Screen.h"

namespace ZemExtension::CameraExtension {

namespace {
float Ratio(AutoSizeMatchType matchType, float width, float height) {
    return matchType == AutoSizeMatchType::Width ? width / height : height / width;
}
}  // namespace

engine::Vector2 GetSize(const engine::Camera& camera) {
    const float size = camera.OrthographicSize();
    // Orthographic size is half the height: size 5 at aspect 1.6 gives 16 by 10.
    return {2 * size * camera.Aspect(), 2 * size};
}

float GetCurrentRatio(AutoSizeMatchType matchType) {
    return Ratio(matchType, static_cast<float>(engine::Screen::Width()),
                 static_cast<float>(engine::Screen::Height()));
}

float GetDefaultRatio(AutoSizeMatchType matchType, engine::Vector2 defaultScreen) {
    // Both components of defaultScreen must be non-zero, as each ends up as a divisor.
    return Ratio(matchType, defaultScreen.x, defaultScreen.y);
}

float GetSizeRatioByScreen(AutoSizeMatchType matchType, engine::Vector2 defaultScreen) {
    // A 2400x1080 screen against 1920x1080 gives 1.25 for Width and the inverse, 0.8, for Height.
    return GetCurrentRatio(matchType) / GetDefaultRatio(matchType, defaultScreen);
}

}  // namespace ZemExtension::CameraExtension
