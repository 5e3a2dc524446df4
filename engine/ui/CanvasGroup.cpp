/*
 * Combines the groups on an object and its ancestors by walking up the Transform chain,
 * multiplying alphas or requiring every group to be interactable.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Calls visit for each group that applies to the object, nearest first.
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        bool stop = false;
        // A group that ignores its parents still counts itself, and the rest of its object's
        // components are read before the walk ends.
        for (const auto& component : t->gameObject().Components()) {
            if (typeid(*component) != typeid(CanvasGroup)) continue;
            const auto& group = static_cast<const CanvasGroup&>(*component);
            visit(group);
            stop = stop || group.IgnoreParentGroups();
        }
        if (stop) return;
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    // Clamp would let NaN through, and NaN would then spoil the products below.
    alpha_ = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    // A 0.5 group under another 0.5 group gives 0.25; no group leaves 1.
    ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group.Alpha(); });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { allowed = allowed && group.Interactable(); });
    return allowed;
}

}  // namespace engine
