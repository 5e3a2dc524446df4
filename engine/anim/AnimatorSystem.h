#pragma once
// Advances every active and enabled animator once a frame, at the animation stage, each on
// the clock of its update mode. Animators join it when enabled.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator;

class AnimatorSystem : public EngineSystem {
public:
    // The engine's animator system, added at the animation stage on first need.
    static AnimatorSystem& Of(Engine& engine);

    void Step(FrameStage stage) override;

private:
    friend class Animator;
    void Add(Animator& animator);
    void Remove(Animator& animator);

    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animator>> running_;  // this frame's list: animators may join or leave
};

}  // namespace engine
