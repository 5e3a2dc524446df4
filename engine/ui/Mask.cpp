/*
 * Tests a screen point against the mask's rectangle; on an object without a RectTransform, every
 * point counts as inside.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool Mask::Contains(Vector2 screenPoint, const Camera* camera) const {
    const auto* rect = GetComponent<RectTransform>();
    return !rect || RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, camera);
}

}  // namespace engine
