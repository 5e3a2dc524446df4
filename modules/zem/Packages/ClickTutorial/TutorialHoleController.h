#pragma once
// The raycast filter of the tutorial overlay's blocking image: touches pass only through the
// hole (its own rectangle), so only the taught button can be pressed.
#include "engine/core/Behaviour.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace ZemExtension {

class TutorialHoleController : public engine::Behaviour, public engine::ICanvasRaycastFilter {
public:
    // The last test found the point inside the hole.
    inline static bool IsInTutorialZone = false;

    bool IsRaycastLocationValid(engine::Vector2 screenPoint,
                                const engine::Camera* eventCamera) const override;
    engine::RectTransform* rectTransform() const;
};

}  // namespace ZemExtension
