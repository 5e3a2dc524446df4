/*
 * Turns queued raw events into per-frame input state and answers the static reads from it. At the
 * input stage Step queues the script events that are due, refreshes the touches, applies the queue
 * in order and updates the axes last, since they depend on the keys and mouse movement just
 * applied. The end-of-frame stage clears the one-frame flags and deltas, so game code has to read
 * between the two.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Mathf.h"

namespace engine {

namespace {
// Script times written in seconds meet frame clocks summed from binary fractions.
constexpr double kScriptTimeSlack = 1e-6;
}  // namespace

Input::Input() {
    for (InputAxis& axis : InputAxis::Defaults())
        axes_.push_back({std::move(axis)});
}

void Input::PushEvent(const InputEvent& event) {
    pending_.push_back(event);
}

// Replaces whatever script was playing. The start of -1 makes the next input stage take its own
// time as second 0, so events at time 0 fire in that frame.
void Input::PlayScript(InputScript script) {
    script_ = std::move(script);
    nextScripted_ = 0;
    scriptStart_ = -1;
}

void Input::Step(FrameStage stage) {
    if (stage == FrameStage::EndOfFrame) {
        EndFrame();
        return;
    }
    const TimeState& time = Engine::Current().TimeData();
    if (!ScriptFinished()) {
        if (scriptStart_ < 0) scriptStart_ = time.unscaledTime;
        // The slack keeps an event from slipping a frame: for an event at 0.3 and a clock
        // difference of 0.29999999, adding 0.000001 makes it due now.
        const double elapsed = time.unscaledTime - scriptStart_ + kScriptTimeSlack;
        const auto& events = script_.Events();
        while (nextScripted_ < events.size() && events[nextScripted_].time <= elapsed) {
            pending_.push_back(events[nextScripted_++].event);
        }
    }
    BeginFrame();
    std::vector<InputEvent> events;
    // Apply can queue a touch end again while the loop runs. Working on a swapped-out list keeps
    // the iteration valid and leaves that event for the next frame.
    events.swap(pending_);
    for (const InputEvent& event : events)
        Apply(event);
    UpdateAxes(static_cast<float>(time.unscaledDeltaTime));
}

// An ended touch stays listed for the frame it ended in, so game code can see it, and is dropped
// here at the next input stage.
void Input::BeginFrame() {
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {0, 0};
    }
}

void Input::Apply(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Key: {
            if (event.key == KeyCode::None || event.key == KeyCode::Count) return;
            KeyState& key = keys_[static_cast<size_t>(event.key)];
            // Only a change of state counts, so a repeated down on a held key sets nothing. A
            // press and release in one frame leave held false but both down and up true.
            if (event.down && !key.held) key.held = key.down = true;
            if (!event.down && key.held) {
                key.held = false;
                key.up = true;
            }
            return;
        }
        case InputEvent::Kind::MouseButton:
            SetMouseButton(event.button, event.down);
            return;
        case InputEvent::Kind::MouseMove:
            mouseDelta_ += event.position - mousePosition_;
            mousePosition_ = event.position;
            return;
        case InputEvent::Kind::MouseScroll:
            scrollDelta_ += event.position;
            return;
        case InputEvent::Kind::Touch:
            ApplyTouch(event);
            return;
    }
}

void Input::ApplyTouch(const InputEvent& event) {
    auto found = std::find_if(touches_.begin(), touches_.end(),
                              [&](const Touch& t) { return t.fingerId == event.button; });
    // A second Began for a finger already listed adds no new touch; it falls through and is
    // handled as a move.
    if (event.phase == TouchPhase::Began && found == touches_.end()) {
        touches_.push_back({event.button, event.position, {0, 0}, TouchPhase::Began});
        if (simulateMouse_ && mouseFinger_ < 0) {
            mouseFinger_ = event.button;
            // The position is set without adding to mouseDelta_, so a tap far from the last
            // position does not read as mouse movement.
            mousePosition_ = event.position;
            SetMouseButton(0, true);
        }
        return;
    }
    if (found == touches_.end()) return;  // a move or end of a finger that never began
    const bool ending = event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled;
    if (ending && found->phase == TouchPhase::Began) {
        // Down and up in one frame: keep the began frame visible, end on the next.
        pending_.push_back(event);
        return;
    }
    found->deltaPosition += event.position - found->position;
    found->position = event.position;
    if (ending) {
        found->phase = event.phase;
    } else if (found->phase != TouchPhase::Began) {
        found->phase = TouchPhase::Moved;
    }
    if (event.button == mouseFinger_) {
        mouseDelta_ += event.position - mousePosition_;
        mousePosition_ = event.position;
        if (ending) {
            SetMouseButton(0, false);
            mouseFinger_ = -1;
        }
    }
}

void Input::SetMouseButton(int button, bool down) {
    if (button < 0 || button >= static_cast<int>(mouseButtons_.size())) return;
    KeyState& state = mouseButtons_[static_cast<size_t>(button)];
    if (down && !state.held) state.held = state.down = true;
    if (!down && state.held) {
        state.held = false;
        state.up = true;
    }
}

// Key axes give 1 for a held positive key, -1 for a held negative one and 0 when both sides are
// held. Mouse axes scale the frame's movement: 20 pixels at sensitivity 0.1 give 2.
float Input::RawValue(const InputAxis& axis) const {
    switch (axis.source) {
        case InputAxis::Source::MouseX:
            return mouseDelta_.x * axis.sensitivity;
        case InputAxis::Source::MouseY:
            return mouseDelta_.y * axis.sensitivity;
        case InputAxis::Source::Keys:
            break;
    }
    auto held = [&](const std::vector<KeyCode>& keys) {
        return std::any_of(keys.begin(), keys.end(),
                           [&](KeyCode k) { return keys_[static_cast<size_t>(k)].held; });
    };
    return (held(axis.positive) ? 1.0f : 0.0f) - (held(axis.negative) ? 1.0f : 0.0f);
}

// Mouse axes take their raw value directly, while key axes approach it by rate times deltaTime. At
// sensitivity 3 and a 0.02 s frame that is 0.06 a frame, so a full press takes about a third of a
// second.
void Input::UpdateAxes(float deltaTime) {
    for (AxisState& state : axes_) {
        const float target = RawValue(state.axis);
        if (state.axis.source != InputAxis::Source::Keys) {
            state.value = target;
            continue;
        }
        // At 0.8 with only the opposite side held, the product is 0.8 * -1 = -0.8, so the value
        // restarts from 0 instead of first easing back.
        if (state.axis.snap && state.value * target < 0) state.value = 0;
        const float rate = target != 0 ? state.axis.sensitivity : state.axis.gravity;
        state.value = Mathf::MoveTowards(state.value, target, rate * deltaTime);
    }
}

const Input::AxisState* Input::FindAxis(std::string_view name) const {
    for (const AxisState& state : axes_) {
        if (state.axis.name == name) return &state;
    }
    return nullptr;
}

// Held flags, the mouse position, the touch list and the key axis values are kept, since the next
// frame builds on them.
void Input::EndFrame() {
    for (KeyState& key : keys_)
        key.down = key.up = false;
    for (KeyState& button : mouseButtons_)
        button.down = button.up = false;
    mouseDelta_ = {0, 0};
    scrollDelta_ = {0, 0};
    // Mouse axes read the frame's movement, which has just been cleared.
    for (AxisState& state : axes_) {
        if (state.axis.source != InputAxis::Source::Keys) state.value = 0;
    }
}

// Null means that no Input is installed or that the key is not a real one (None, Count or beyond);
// callers read it as false.
const Input::KeyState* Input::KeyOf(KeyCode key) {
    const Input* input = Engine::FindSystem<Input>();
    if (!input || key <= KeyCode::None || key >= KeyCode::Count) return nullptr;
    return &input->keys_[static_cast<size_t>(key)];
}

bool Input::GetKey(KeyCode key) {
    const KeyState* state = KeyOf(key);
    return state && state->held;
}
bool Input::GetKeyDown(KeyCode key) {
    const KeyState* state = KeyOf(key);
    return state && state->down;
}
bool Input::GetKeyUp(KeyCode key) {
    const KeyState* state = KeyOf(key);
    return state && state->up;
}

float Input::GetAxis(std::string_view name) {
    const Input* input = Engine::FindSystem<Input>();
    const AxisState* state = input ? input->FindAxis(name) : nullptr;
    return state ? state->value : 0.0f;
}
// Computed from the keys held at the time of the call, so smoothing, snap and a key axis's
// sensitivity play no part.
float Input::GetAxisRaw(std::string_view name) {
    const Input* input = Engine::FindSystem<Input>();
    const AxisState* state = input ? input->FindAxis(name) : nullptr;
    return state ? input->RawValue(state->axis) : 0.0f;
}

// The flag picks which record is tested on the axis's keys, positive and negative alike. Keys
// count one by one: with A held, pressing LeftArrow makes GetButtonDown("Horizontal") true again.
bool Input::AnyAxisKey(std::string_view name, bool KeyState::*flag) {
    const Input* input = Engine::FindSystem<Input>();
    const AxisState* state = input ? input->FindAxis(name) : nullptr;
    if (!state) return false;
    for (const auto* keys : {&state->axis.positive, &state->axis.negative}) {
        for (KeyCode key : *keys) {
            if (input->keys_[static_cast<size_t>(key)].*flag) return true;
        }
    }
    return false;
}
bool Input::GetButton(std::string_view name) {
    return AnyAxisKey(name, &KeyState::held);
}
bool Input::GetButtonDown(std::string_view name) {
    return AnyAxisKey(name, &KeyState::down);
}
bool Input::GetButtonUp(std::string_view name) {
    return AnyAxisKey(name, &KeyState::up);
}

int Input::TouchCount() {
    return static_cast<int>(Touches().size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = Touches();
    return index >= 0 && index < static_cast<int>(touches.size()) ? touches[static_cast<size_t>(index)]
                                                                  : Touch{};
}

// The static empty list gives the returned reference something to refer to when no Input is
// installed. Otherwise callers see the live list, which changes at the next input stage.
const std::vector<Touch>& Input::Touches() {
    static const std::vector<Touch> none;
    const Input* input = Engine::FindSystem<Input>();
    return input ? input->touches_ : none;
}

const Input::KeyState* Input::MouseButtonOf(int button) {
    const Input* input = Engine::FindSystem<Input>();
    if (!input || button < 0 || button >= static_cast<int>(input->mouseButtons_.size())) return nullptr;
    return &input->mouseButtons_[static_cast<size_t>(button)];
}
bool Input::GetMouseButton(int button) {
    const KeyState* state = MouseButtonOf(button);
    return state && state->held;
}
bool Input::GetMouseButtonDown(int button) {
    const KeyState* state = MouseButtonOf(button);
    return state && state->down;
}
bool Input::GetMouseButtonUp(int button) {
    const KeyState* state = MouseButtonOf(button);
    return state && state->up;
}

Vector3 Input::MousePosition() {
    const Input* input = Engine::FindSystem<Input>();
    return input ? Vector3(input->mousePosition_, 0) : Vector3(0, 0, 0);
}
Vector2 Input::MouseDelta() {
    const Input* input = Engine::FindSystem<Input>();
    return input ? input->mouseDelta_ : Vector2(0, 0);
}

Vector2 Input::MouseScrollDelta() {
    const Input* input = Engine::FindSystem<Input>();
    return input ? input->scrollDelta_ : Vector2(0, 0);
}

bool Input::SimulateMouseWithTouches() {
    const Input* input = Engine::FindSystem<Input>();
    return input && input->simulateMouse_;
}
void Input::SetSimulateMouseWithTouches(bool on) {
    if (Input* input = Engine::FindSystem<Input>()) input->simulateMouse_ = on;
}

}  // namespace engine
