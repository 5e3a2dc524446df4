#pragma once
// A toggler that walks its pose list forward to open and backward to close. It starts from
// the pose the transform already stands in, so step 0 of the walk is never tweened. A new
// Open or Close abandons the running walk without its report; that walk's current step
// still tweens on beside the new one.
#include "engine/core/Routine.h"
#include "game/core/Animation/PoseList.h"
#include "game/core/Toggler/TogglerNew.h"

class ChainTransformTogglerNew : public TogglerNew, public PoseList {
public:
    // The last pose when open, the first when closed, at once.
    void SetState(bool isOpen) override;
    void Open(std::function<void()> finish) override;
    void Close(std::function<void()> finish) override;
    // Starts a walk without stopping the one running.
    void DoAnimation(bool backward, std::function<void()> finish);

    void Start() override;

    void Fields(engine::FieldVisitor& v) {
        TogglerNew::Fields(v);
        PoseList::Fields(v);
    }

private:
    engine::Routine Chain(bool backward, std::function<void()> finish);
};
