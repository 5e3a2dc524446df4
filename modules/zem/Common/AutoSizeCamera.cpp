/*
 * Saves the camera's own sizes in Awake and scales those saved values on each update, so repeated
 * calls do not compound.
 */
#include "modules/zem/Common/AutoSizeCamera.h"

namespace ZemExtension {

void AutoSizeCamera::Awake() {
    mainCamera = GetComponent<engine::Camera>();
    if (mainCamera) {
        defaultOrthoSize = mainCamera->OrthographicSize();
        defaultFieldOfView = mainCamera->FieldOfView();
    }
    UpdateSize();
}

void AutoSizeCamera::UpdateSize() {
    if (!mainCamera) return;
    const float ratio = CameraExtension::GetSizeRatioByScreen(matchType, defaultScreen);
    // A saved size of 5 at ratio 1.25 becomes 6.25.
    mainCamera->SetOrthographicSize(defaultOrthoSize * ratio);
    mainCamera->SetFieldOfView(defaultFieldOfView * ratio);
}

}  // namespace ZemExtension
