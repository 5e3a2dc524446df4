#pragma once
// A one-shot walk through a pose list, loop times over (endless when negative, none at 0),
// then the finish callback. Play always starts from the first pose.
#include <vector>

#include "engine/core/Routine.h"
#include "game/core/Animation/PoseList.h"
#include "modules/zem/Animations/SingleAnimation.h"

class SingleTransformAnimationNew : public ZemExtension::SingleAnimation, public PoseList {
public:
    int loop = 0;  // passes through the list; < 0 endless

    void Play(std::function<void()> finish) override;
    // Stops and puts the transform in the first pose.
    void Stop() override;
    // configs, or a reversed copy when reverse.
    std::vector<TweenTransformConfigs> Configs() const { return Walked(reverse); }

    void Start() override;

    void Fields(engine::FieldVisitor& v) {
        PoseList::Fields(v);
        v.Field("loop", loop);
    }

private:
    engine::Routine Passes(std::function<void()> finish);
};
