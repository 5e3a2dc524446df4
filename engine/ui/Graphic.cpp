/*
 * Works out a graphic's drawn colour and decides whether a pointer hits it. The hit test starts
 * with the graphic's own rectangle, then climbs from its object to the root canvas, and the first
 * mask or filter that refuses the point ends it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Graphic::Awake() {
    gameObject().GetOrAddComponent<RectTransform>();
}

Color Graphic::DrawnColor() const {
    Color drawn = color_ * tint_;
    // Group alpha scales only the alpha: colour 1, tint 0.5 and groups 0.5 draw at 0.25.
    drawn.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return drawn;
}

RectTransform& Graphic::Rectangle() const {
    return gameObject().GetOrAddComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::Of(gameObject());
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* camera) const {
    if (!RectTransformUtility::RectangleContainsScreenPoint(Rectangle(), screenPoint, camera)) return false;
    bool groupsIgnored = false;  // a group that ignores its parents hides the groups above it
    for (const Transform* t = &transform(); t; t = t->Parent()) {
        bool ignoreAbove = false;
        for (const auto& component : t->gameObject().Components()) {
            if (const auto* mask = dynamic_cast<const Mask*>(component.get())) {
                // A mask on the graphic's own object is skipped because that rectangle has already
                // been tested.
                if (t != &transform() && !mask->Contains(screenPoint, camera)) return false;
            }
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group) {
                if (groupsIgnored) continue;
                ignoreAbove = ignoreAbove || group->IgnoreParentGroups();
            }
            const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component.get());
            // A filter that is not a Behaviour has no enabled state, so it is always asked.
            const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
            if (filter && (!behaviour || behaviour->Enabled()) &&
                !filter->IsRaycastLocationValid(screenPoint, camera)) {
                return false;
            }
        }
        // Applied after the object's last component, so component order cannot hide a group on the
        // same object.
        groupsIgnored = groupsIgnored || ignoreAbove;
        if (const auto* canvas = t->GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) break;
    }
    return true;
}

}  // namespace engine
