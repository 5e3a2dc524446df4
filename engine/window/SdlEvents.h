#pragma once
// Pumps the window's SDL events: keys, mouse and touches go to the engine's Input,
// focus changes and quit requests go to the engine. On a desktop the left mouse button
// also acts as finger 0, so touch controls work with a mouse.
namespace engine {

class Engine;
class Input;
class Window;

class SdlEvents {
public:
    SdlEvents(Engine& engine, Window& window) : engine_(engine), window_(window) {}
    // Call once a frame, before Engine::Tick.
    void Pump();

private:
    Engine& engine_;
    Window& window_;
    bool mouseTouching_ = false;
    static constexpr int kMouseFinger = 0;
};

}  // namespace engine
