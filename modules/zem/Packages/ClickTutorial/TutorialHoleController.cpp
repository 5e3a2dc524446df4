/*
 * Decides whether the image takes a touch: a point inside this object's rectangle is refused and
 * can reach what lies beneath, any other point is taken.
 */
#include "modules/zem/Packages/ClickTutorial/TutorialHoleController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace ZemExtension {

engine::RectTransform* TutorialHoleController::rectTransform() const {
    return gameObject().GetComponent<engine::RectTransform>();
}

bool TutorialHoleController::IsRaycastLocationValid(engine::Vector2 screenPoint,
                                                    const engine::Camera* eventCamera) const {
    const engine::RectTransform* rect = rectTransform();
    // A disabled component or missing rectangle means no hole, so every point is blocked.
    const bool throughHole =
        IsActiveAndEnabled() && rect &&
        engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
    // Static, so with several instances the last one tested wins.
    IsInTutorialZone = throughHole;
    return !throughHole;
}

}  // namespace ZemExtension
