#pragma once
// Keeps the enabled virtual cameras in enable order and updates every brain once a frame at
// the cameras stage (after the frame's late updates).
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

class VirtualCamera;
class CameraBrain;

class VirtualCameraSystem : public EngineSystem {
public:
    static constexpr FrameStage kStages[] = {FrameStage::Cameras};

    void Step(FrameStage stage) override;

    // Highest priority wins; among equals the most recently enabled. Null when none is enabled.
    VirtualCamera* LiveCamera() const;

    void Enabled(VirtualCamera& camera);
    void Disabled(VirtualCamera& camera);
    void Enabled(CameraBrain& brain);
    void Disabled(CameraBrain& brain);

private:
    std::vector<Ref<VirtualCamera>> cameras_;  // enable order
    std::vector<Ref<CameraBrain>> brains_;
};

}  // namespace engine
