#pragma once
// An endless decorative walk through a pose list: from each enable it pastes the first pose,
// then tweens to every pose in turn, back to the first and on, until stopped or disabled.
#include "engine/core/Routine.h"
#include "game/core/Animation/PoseList.h"
#include "modules/zem/Animations/LoopingAnim.h"

class LoopTransformAnimationQXNew : public ZemExtension::LoopingAnim, public PoseList {
public:
    bool MustStartInEnable() const override { return true; }
    void Play() override;
    // Where it is: the transform stays put.
    void Stop() override;

    void Start() override;

    void Fields(engine::FieldVisitor& v) {
        LoopingAnim::Fields(v);
        PoseList::Fields(v);
    }

private:
    engine::Routine Loop();
};
