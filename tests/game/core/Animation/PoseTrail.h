#pragma once
// Poses for pose-list tests, and a trail of the named poses a transform passes through.
// A, B and C are not on one line, so a move between two never passes the third.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/core/Toggler/TweenTransformConfigs.h"

struct NamedPose {
    const char* name;
    engine::Vector3 position;
};
inline const NamedPose kPoses[] = {{"A", {0, 0, 0}}, {"B", {1, 0, 0}}, {"C", {0, 0, 1}}};

// A step to the pose: rests 0.25 s of game time, then moves there in 0.25 s.
inline TweenTransformConfigs StepTo(const char* name) {
    TweenTransformConfigs step;
    for (const NamedPose& pose : kPoses) {
        if (std::string(pose.name) == name) step.TransformConfigs.Position = pose.position;
    }
    step.TweenConfigs.TimeDelay = 0.25f;
    step.TweenConfigs.TimeDo = 0.25f;
    return step;
}

inline std::vector<TweenTransformConfigs> StepsTo(const std::vector<const char*>& names) {
    std::vector<TweenTransformConfigs> steps;
    for (const char* name : names)
        steps.push_back(StepTo(name));
    return steps;
}

// After each frame's tweens: the pose the watched transform stands in, when it differs from
// the last one noted.
class PoseTrail : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> watched;
    std::string trail;

    void LateUpdate() override { Note(); }
    void Note() {
        for (const NamedPose& pose : kPoses) {
            if (glm::length(watched->LocalPosition() - pose.position) < 1e-4f && !trail.ends_with(pose.name))
                trail += pose.name;
        }
    }
};
