#pragma once
// One part of a screen's show/hide: animates from the other state's look to a state's look.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "modules/zem/GUI/GraphicState.h"

namespace ZemExtension {

class BaseGraphicAnim : public engine::Behaviour {
public:
    bool ControlByGUIAnim = true;  // the screen's GUIAnim drives it
    bool mustWait = true;          // read by GraphicScale only

    // finish may be empty; it runs on real time, so also while paused.
    virtual void PlayAnimation(GraphicState state, std::function<void()> finish) = 0;
    // Stops where it is; the finish of the stopped play never runs.
    virtual void KillAnimation() = 0;
    virtual void SetState(GraphicState state) = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("ControlByGUIAnim", ControlByGUIAnim);
        v.Field("mustWait", mustWait);
    }
};

}  // namespace ZemExtension
