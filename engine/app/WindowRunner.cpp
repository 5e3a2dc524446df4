/*
 * Opens the window, connects the engine to it, starts the game and then runs one tick per
 * displayed frame until a quit or the frame limit. It returns false when the window can't open,
 * before the game has started, or when the screenshot can't be written.
 */
#include "engine/app/WindowRunner.h"

#include <SDL.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/window/GlBackend.h"
#include "engine/window/SdlAudioDevice.h"
#include "engine/window/SdlEvents.h"

namespace engine {

bool WindowRunner::Run(Engine& engine, const std::function<void()>& startGame) {
    std::unique_ptr<Window> window = Window::Open(settings_.window);
    if (!window) return false;
    Screen::SetResolution(window->Width(), window->Height());
    engine.AddSystem<GlBackend>(*window);
    if (Input* input = Engine::FindSystem<Input>()) input->SetSimulateMouseWithTouches(false);
    SdlEvents events(engine, *window);
    startGame();

    for (int frame = 0; !engine.QuitRequested(); ++frame) {
        if (settings_.frames > 0 && frame >= settings_.frames) break;
        const Uint64 start = SDL_GetPerformanceCounter();
        events.Pump();
        engine.Tick();
        const bool last = settings_.frames > 0 && frame + 1 == settings_.frames;
        if (last && !settings_.screenshotFile.empty()) {
            // Read before the swap, because the back buffer's contents are undefined afterwards.
            if (!WritePng(settings_.screenshotFile, window->Width(), window->Height(), window->ReadPixels()))
                return false;
            Log::Info("Screenshot written to " + settings_.screenshotFile);
        }
        window->SwapBuffers();
        const int fps = Time::TargetFrameRate();
        if (fps > 0) {
            const double spent =
                static_cast<double>(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency();
            const double budget = 1.0 / fps;
            // The cast drops the fraction of a millisecond: at 60 fps with 5 ms spent, 11.67 ms
            // remain and the delay asked for is 11.
            if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
        }
    }
    return true;
}

}  // namespace engine
