#pragma once
// The tweens a toggler has started, so that its next call stops them through their handles
// rather than by a search of every running tween for its id. A copied toggler starts with none.
#include <vector>

#include "engine/tween/Tween.h"

class RunningTweens {
public:
    RunningTweens() = default;
    RunningTweens(const RunningTweens&) {}
    RunningTweens& operator=(const RunningTweens&) { return *this; }

    void Add(const engine::Tween& tween) { tweens_.push_back(tween); }
    // Stops them where they are; their completions never run.
    void KillAll() {
        for (engine::Tween& tween : tweens_)
            tween.Kill();
        tweens_.clear();
    }

private:
    std::vector<engine::Tween> tweens_;
};
