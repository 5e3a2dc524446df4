#pragma once
// Implemented by components that hear the clip events of the animator on their object.
// Events arrive during the animation stage of the frame.
#include "engine/anim/AnimationEvent.h"

namespace engine {

class AnimationEventReceiver {
public:
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

}  // namespace engine
