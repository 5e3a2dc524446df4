/*
 * Gives the pose-list animations their common parts: a warning at start, the steps in walking
 * order and an id for their tweens.
 */
#include "game/core/Animation/PoseList.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

void PoseList::WarnIfNothingToPose(const engine::Component& owner) const {
    // An owner that lacks both gets only this first warning.
    if (configs.empty())
        engine::Log::Warning(engine::Format("Pose list on {0} has no step: it does nothing", owner.Name()));
    else if (!mainTransform)
        engine::Log::Warning(
            engine::Format("Pose list on {0} has no mainTransform: it does nothing", owner.Name()));
}

std::vector<TweenTransformConfigs> PoseList::Walked(bool backward) const {
    // Reversing works on a copy, so configs keeps its authored order.
    std::vector<TweenTransformConfigs> steps = configs;
    if (backward) std::reverse(steps.begin(), steps.end());
    return steps;
}

// The instance id keeps owners apart, so killing one's tweens leaves another's running; instance
// 42 gives "loop_transform_animation_42".
std::string PoseList::AnimationId(const engine::Object& owner) {
    return "loop_transform_animation_" + std::to_string(owner.GetInstanceID());
}
