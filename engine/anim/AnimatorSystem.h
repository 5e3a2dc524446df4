#pragma once
// Advances every active and enabled animator once a frame, at the animation stage, each on
// the clock of its update mode, then puts the poses on the humanoid rigs' bones. Animators
// and rigs join it when enabled.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator;
class HumanoidRig;

class AnimatorSystem : public EngineSystem {
public:
    static constexpr FrameStage kStages[] = {FrameStage::Animation};

    void Step(FrameStage stage) override;

private:
    friend class Animator;
    friend class HumanoidRig;
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(HumanoidRig& rig);
    void Remove(HumanoidRig& rig);

    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animator>> running_;  // this frame's list: animators may join or leave
    std::vector<Ref<HumanoidRig>> rigs_;
};

}  // namespace engine
