#pragma once
// Runs an engine in a window on the real clock: events, a frame, drawing, the swap, and a
// pause to keep to the target frame rate. With a screenshot file it stops after the given
// frames and writes the last one as a PNG.
#include <string>

#include "engine/core/Engine.h"
#include "engine/window/Window.h"

namespace engine {

struct WindowRunSettings {
    WindowSettings window;
    int frames = 0;  // 0: until the window closes or the game quits
    std::string screenshotFile;
};

class WindowRunner {
public:
    explicit WindowRunner(WindowRunSettings settings) : settings_(std::move(settings)) {}
    // Opens the window and runs; false when no window could be opened (logged).
    // The engine must not have drawn yet: the runner adds the drawing system to it.
    bool Run(Engine& engine, const std::function<void()>& startGame);

private:
    WindowRunSettings settings_;
};

}  // namespace engine
