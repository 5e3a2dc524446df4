#pragma once
// One pose step: the pose and how to tween to it. Every tween carries the id it is given
// and runs in game time.
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/Toggler/TransformConfigs.h"
#include "game/core/Toggler/TweenConfigs.h"

struct TweenTransformConfigs {
    ::TransformConfigs TransformConfigs;
    ::TweenConfigs TweenConfigs;

    // Waits TimeDelay seconds of game time, then tweens the three channels at once and ends
    // when all three have reported. Stopping it leaves the tweens running to their end.
    engine::Routine IEDoValueFor(engine::Transform& transform, const std::string& tweenID) const;

    // Each calls finish when its tween completes, or at once when the channel is off.
    void DoPosition(engine::Transform& transform, const std::string& tweenID,
                    std::function<void()> finish) const;
    void DoMove(engine::Transform& transform, const std::string& tweenID, std::function<void()> finish) const;
    void DoJumpPosition(engine::Transform& transform, const std::string& tweenID,
                        std::function<void()> finish) const;
    void DoRotate(engine::Transform& transform, const std::string& tweenID,
                  std::function<void()> finish) const;
    void DoScale(engine::Transform& transform, const std::string& tweenID,
                 std::function<void()> finish) const;

    void Fields(engine::FieldVisitor& v) {
        v.Field("TransformConfigs", TransformConfigs);
        v.Field("TweenConfigs", TweenConfigs);
    }

private:
    void Configure(engine::Tween& tween, const std::string& tweenID, std::function<void()> finish) const;
};
