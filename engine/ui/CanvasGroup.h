#pragma once
// Alpha, interactability and raycast blocking for an object and everything below it,
// combined with the groups above unless it ignores them.
#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {

class GameObject;

class CanvasGroup final : public Component, public ICanvasRaycastFilter {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to [0, 1]
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    bool IsRaycastLocationValid(Vector2, const Camera*) const override { return blocksRaycasts_; }

    // The product of the alphas of the groups on and above the object.
    static float EffectiveAlpha(const GameObject& object);
    // False when a group on or above the object is not interactable.
    static bool AllowsInteraction(const GameObject& object);

    void Fields(FieldVisitor& v) {
        v.Field("alpha", alpha_);
        v.Field("interactable", interactable_);
        v.Field("blocksRaycasts", blocksRaycasts_);
        v.Field("ignoreParentGroups", ignoreParentGroups_);
    }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
