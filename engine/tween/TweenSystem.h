#pragma once
// Runs every tween: game-time and real-time tweens at the frame's tween stage, physics-step
// tweens in each physics step before the world steps.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class TweenSystem final : public EngineSystem {
public:
    static constexpr FrameStage kStages[] = {FrameStage::PhysicsTweens, FrameStage::Tweens};

    void Step(FrameStage stage) override;
    void Add(std::shared_ptr<TweenCore> tween);

    // Top-level tweens only (a tween inside a sequence goes with its sequence).
    // Each returns how many tweens it reached; complete runs their completion.
    int Kill(std::string_view id, bool complete = false);
    int Kill(const Object& targetOrId, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(std::string_view id) const;
    bool IsTweening(const Object& targetOrId) const;
    size_t ActiveCount() const;

private:
    template <class Match>
    int KillWhere(Match match, bool complete);
    void Run(bool physicsStep);
    void Compact();

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    int busy_ = 0;  // > 0 while the list is walked: removal waits
};

}  // namespace engine
