#pragma once
// Steps an engine on its manual clock at a fixed frame time until a frame or time limit,
// or until the game asks to quit.
#include "engine/app/RunOptions.h"
#include "engine/core/Engine.h"

namespace engine {

struct RunSummary {
    int frames = 0;
    double seconds = 0;  // manual-clock seconds stepped
    bool quitRequested = false;
};

class HeadlessRunner {
public:
    explicit HeadlessRunner(const RunOptions& options) : options_(options) {}
    // Puts the engine's manual clock at the options' date and zone; call before the game starts.
    void SetDate(Engine& engine) const;
    // The engine must run on a ManualClock. Without any limit it runs 600 frames.
    RunSummary Run(Engine& engine);

private:
    RunOptions options_;
};

}  // namespace engine
