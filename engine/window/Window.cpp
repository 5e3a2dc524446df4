/*
 * Owns an SDL window and its OpenGL 3.3 core context, presents frames and copies them back for
 * screenshots. Open acquires the video subsystem, window and context in that order, and the
 * destructor releases them in reverse. The cached size is in drawable pixels and is refreshed on
 * opening, on a fullscreen change and after each swap, so a user's resize shows up after the next
 * swap.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <stb_image_write.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

// Looks only at the environment and doesn't contact a display server. A variable set to an empty
// string counts as absent.
bool Window::DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Can't open a window: ") + SDL_GetError());
        return nullptr;
    }
    // These must be set before the window is created, because its pixel format is chosen from
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    // Desktop fullscreen keeps the desktop's resolution, so the requested width and height don't
    // decide the drawable size in that mode.
    Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* sdlWindow = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                             SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (!sdlWindow) {
        Log::Error(std::string("Can't open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(sdlWindow);
    if (!context) {
        Log::Error(std::string("Can't create an OpenGL 3.3 context: ") + SDL_GetError());
        // Each failure path undoes just what has succeeded so far. The Window object is built only
        // after the context exists, so its destructor can assume both handles.
        SDL_DestroyWindow(sdlWindow);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Applies to the current context, which SDL_GL_CreateContext has just made current;
    // glGetString below relies on that too.
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    auto window = std::unique_ptr<Window>(new Window());
    window->window_ = sdlWindow;
    window->context_ = context;
    SDL_GL_GetDrawableSize(sdlWindow, &window->width_, &window->height_);
    Log::Info(std::string("Window open with ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return window;
}

Window::~Window() {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(static_cast<SDL_Window*>(window_),
                            fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &width_, &height_);
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &width_, &height_);
}

// Call after drawing and before SwapBuffers, since the back buffer's contents are undefined after
// a swap. Returns RGBA, four bytes a pixel.
std::vector<unsigned char> Window::ReadPixels() const {
    std::vector<unsigned char> bottomUp(static_cast<size_t>(width_) * height_ * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<unsigned char> topDown(bottomUp.size());
    const size_t row = static_cast<size_t>(width_) * 4;
    // OpenGL returns the bottom row first and image files start at the top, so rows are reversed:
    // with height 3, output row 0 comes from row 2.
    for (int y = 0; y < height_; ++y) {
        std::copy_n(bottomUp.begin() + static_cast<long>((height_ - 1 - y) * row), row,
                    topDown.begin() + static_cast<long>(y * row));
    }
    return topDown;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba) {
    // The size is checked first because the PNG writer reads height rows of width * 4 bytes
    // without knowing the buffer's length. A 2 by 2 image needs 16 bytes; extra bytes are ignored.
    if (rgba.size() < static_cast<size_t>(width) * height * 4 ||
        !stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error("Can't write the screenshot " + path);
        return false;
    }
    return true;
}

}  // namespace engine
