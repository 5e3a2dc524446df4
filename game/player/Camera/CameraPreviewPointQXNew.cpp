/*
 * On start, makes the current camera follow and look at this object, without switching to another
 * camera.
 */
#include "game/player/Camera/CameraPreviewPointQXNew.h"

#include "engine/core/Log.h"
#include "game/player/Camera/VirtualCameraControllerQXNew.h"

void CameraPreviewPointQXNew::Start() {
    engine::Log::Info("Preview");
    if (auto* controller = VirtualCameraControllerQXNew::Ins())
        controller->SetCameraFollow(&transform(), false);
}
