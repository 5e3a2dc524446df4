#pragma once
// The fields that every pose-list animation starts with, and what they share: the tween id,
// the walked order and the check that there is something to pose.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "game/core/Toggler/TweenTransformConfigs.h"

struct PoseList {
    engine::Ref<engine::Transform> mainTransform;  // posed and tweened
    std::vector<TweenTransformConfigs> configs;    // the poses, in order
    bool reverse = false;
    float gizmosSize = 0.5f;  // editor spheres' radius

    // Something to pose: at least one step and a transform.
    bool HasPoses() const { return !configs.empty() && mainTransform; }
    // Warns, naming the owner's object, when there is nothing to pose; the owner then does nothing.
    void WarnIfNothingToPose(const engine::Component& owner) const;
    // configs, or a reversed copy.
    std::vector<TweenTransformConfigs> Walked(bool backward) const;
    // "loop_transform_animation_" and the owner's instance id.
    static std::string AnimationId(const engine::Object& owner);

    void Fields(engine::FieldVisitor& v) {
        v.Field("mainTransform", mainTransform);
        v.Field("configs", configs);
        v.Field("reverse", reverse);
        v.Field("gizmosSize", gizmosSize);
    }
};
