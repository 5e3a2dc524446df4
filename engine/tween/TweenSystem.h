#pragma once
// Runs every tween: game-time and real-time tweens at the frame's tween stage, physics-step
// tweens in each physics step. Install it early (before the physics system) so that tweens
// moving bodies in the physics step run before the world steps; the first tween made
// without one installs it.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class TweenSystem final : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;

    static TweenSystem& Install(Engine& engine);
    // The running engine's system, installed on first use.
    static TweenSystem& Current();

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
