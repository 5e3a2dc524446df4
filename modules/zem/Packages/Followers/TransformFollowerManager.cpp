/*
 * Converts a world point to a position on the UI in two steps, through screen coordinates.
 * GetAnchorPos does the conversion with the camera from TryGetCamera, and GetWorldPos builds on
 * its result.
 */
#include "modules/zem/Packages/Followers/TransformFollowerManager.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransformUtility.h"

namespace ZemExtension {

engine::Camera* TransformFollowerManager::TryGetCamera() {
    // The lookup repeats on each call for as long as no camera is held.
    if (!mCamera) {
        engine::Log::Info("Get cam");
        mCamera = engine::Camera::Main();
    }
    return mCamera.Get();
}

engine::Vector2 TransformFollowerManager::GetAnchorPos(const engine::RectTransform& parent,
                                                       engine::Vector3 world) {
    engine::Camera* camera = TryGetCamera();
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, world);
    // A screen-space overlay canvas is drawn without a camera, so the second step gets null for
    // it, while the first step still needs the camera that sees the world point.
    const bool overlay = mainCavas && mainCavas->RenderMode() == engine::Canvas::Mode::ScreenSpaceOverlay;
    engine::Vector2 local{};
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, screen,
                                                                     overlay ? nullptr : camera, local);
    return local;
}

engine::Vector3 TransformFollowerManager::GetWorldPos(const engine::RectTransform& parent,
                                                      engine::Vector3 world) {
    const engine::Vector2 local = GetAnchorPos(parent, world);
    const engine::Vector3 origin = parent.transform().Position();
    // A parent at (10, 20, 5) and a local point (3, -4) give (13, 16, 5): depth comes from the
    // parent, not from the world point.
    return {origin.x + local.x, origin.y + local.y, origin.z};
}

}  // namespace ZemExtension
