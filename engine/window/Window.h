#pragma once
// The game's window: an SDL2 window with an OpenGL 3.3 core context. SDL stays inside
// this folder; the rest of the engine sees sizes, events and frames.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct WindowSettings {
    std::string title = "Parkour";
    int width = 1280;  // pixels
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
};

class Window {
public:
    // Null (with the reason logged) when there is no display or no OpenGL 3.3.
    static std::unique_ptr<Window> Open(const WindowSettings& settings);
    // True when a display can be reached (DISPLAY or WAYLAND_DISPLAY is set).
    static bool DisplayAvailable();
    ~Window();

    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetFullscreen(bool fullscreen);
    void SwapBuffers();
    // Reads the last drawn frame as tightly packed RGBA rows, top row first.
    std::vector<unsigned char> ReadPixels() const;

    // The SDL window and context, for the backend's drawing and event code only.
    void* NativeWindow() const { return window_; }

private:
    Window() = default;
    void* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

// Writes RGBA rows (top row first) as a PNG; false with an error logged when it can't.
bool WritePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba);

}  // namespace engine
