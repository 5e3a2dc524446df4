#pragma once
// The arm's parts popping in one after the other before a new hand appears. Game time.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

class EquipHandAnimationNew : public engine::Behaviour {
public:
    float timeScale = 0.2f;                               // seconds of each part's scale-in
    float timeStep = 0.1f;                                // seconds between parts
    std::vector<engine::Ref<engine::Transform>> targets;  // in the order they appear

    // "equip_hand_animation_" and the instance id.
    std::string tweenID() const;

    // Every part to scale 0, then each scales in; finish after the last part's wait. A run
    // already going is stopped first, so its finish never comes.
    void Play(std::function<void()> finish);
    void StopAnimation();
    void ResetTargets();

    void Fields(engine::FieldVisitor& v) {
        v.Field("timeScale", timeScale);
        v.Field("timeStep", timeStep);
        v.Field("targets", targets);
    }

private:
    engine::Routine IEPlay(std::function<void()> finish);

    engine::RoutineHandle playing_;
};
