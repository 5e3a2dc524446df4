#pragma once
// Keys, named axes, touches and the mouse, read by game code through the static calls.
// Sources push raw events at any time (PushEvent, or a script); they are applied at the
// frame's input stage and the one-frame records (down, up, deltas) clear at its end, so
// code reads the same state throughout a frame. Positions in screen pixels from the
// bottom-left corner. Without an installed Input every read is false or zero.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputAxis.h"
#include "engine/input/InputScript.h"

namespace engine {

class Input final : public EngineSystem {
public:
    static constexpr FrameStage kStages[] = {FrameStage::Input, FrameStage::EndOfFrame};

    Input();

    void PushEvent(const InputEvent& event);
    // Plays the script's events on real time, counted from the coming frame.
    void PlayScript(InputScript script);
    bool ScriptFinished() const { return nextScripted_ >= script_.Events().size(); }

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // In [-1, 1] for key axes, smoothed; mouse axes give the frame's movement scaled. 0 when unknown.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);  // -1, 0 or 1 for key axes
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    static int TouchCount();
    static Touch GetTouch(int index);  // a default touch when out of range
    static const std::vector<Touch>& Touches();

    static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 MousePosition();     // z is 0
    static Vector2 MouseDelta();        // pixels since the last frame
    static Vector2 MouseScrollDelta();  // wheel steps this frame; +y away from the user
    // While on (the default), the first finger down also acts as mouse button 0.
    static bool SimulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool on);

    void Step(FrameStage stage) override;

private:
    struct KeyState {
        bool held = false, down = false, up = false;
    };
    struct AxisState {
        InputAxis axis;
        float value = 0;
    };

    void BeginFrame();
    void Apply(const InputEvent& event);
    void ApplyTouch(const InputEvent& event);
    void SetMouseButton(int button, bool down);
    void UpdateAxes(float deltaTime);
    float RawValue(const InputAxis& axis) const;
    const AxisState* FindAxis(std::string_view name) const;
    static const KeyState* KeyOf(KeyCode key);
    static const KeyState* MouseButtonOf(int button);
    static bool AnyAxisKey(std::string_view name, bool KeyState::*flag);
    void EndFrame();

    std::vector<InputEvent> pending_;
    InputScript script_;
    size_t nextScripted_ = 0;
    double scriptStart_ = -1;  // real time the script started, -1 until its first frame
    std::array<KeyState, static_cast<size_t>(KeyCode::Count)> keys_{};
    std::array<KeyState, 3> mouseButtons_{};
    Vector2 mousePosition_{0, 0};
    Vector2 mouseDelta_{0, 0};
    Vector2 scrollDelta_{0, 0};
    std::vector<Touch> touches_;
    int mouseFinger_ = -1;  // the finger acting as the mouse, -1 when none
    bool simulateMouse_ = true;
    std::vector<AxisState> axes_;
};

}  // namespace engine
