#pragma once
// Camera sizes against the screen's shape.
#include "engine/core/Vector.h"
#include "engine/render/Camera.h"

namespace ZemExtension {

enum class AutoSizeMatchType { Width = 0, Height = 1 };

namespace CameraExtension {

// World size of an orthographic view: (2 * size * aspect, 2 * size).
engine::Vector2 GetSize(const engine::Camera& camera);
// Width / height for Width, height / width for Height.
float GetCurrentRatio(AutoSizeMatchType matchType);
float GetDefaultRatio(AutoSizeMatchType matchType, engine::Vector2 defaultScreen);
float GetSizeRatioByScreen(AutoSizeMatchType matchType, engine::Vector2 defaultScreen);

}  // namespace CameraExtension
}  // namespace ZemExtension
