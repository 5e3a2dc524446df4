/*
 * Each frame it first settles which stick is current, then raises one move input, from the held
 * stick or else from the axes.
 */
#include "game/player/Input/KeyboardMoveQXNew.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

engine::Vector2 KeyboardMoveQXNew::KeyInput() const {
    const engine::Vector2 keys{engine::Input::GetAxis(horizontalAxis), engine::Input::GetAxis(verticalAxis)};
    const float length = engine::Vec2::Magnitude(keys);
    // Axes (1, 1) give about (0.71, 0.71), so diagonals are no faster; below the threshold the
    // result is zero, which avoids dividing by zero.
    return length > 1e-5f ? keys / length : engine::Vector2{0, 0};
}

void KeyboardMoveQXNew::Update() {
    FollowJoyStick();
    ZemExtension::ControlPositionJoyStick::OnChangeMoveInput().Raise(IsJoyStickHeld() ? heldBy_->Direction()
                                                                                      : KeyInput());
}

// The HUD's touch area comes and goes with its screen: listen to whichever stick is current.
void KeyboardMoveQXNew::FollowJoyStick() {
    if (!joyStick) joyStick = engine::GameObject::FindObjectOfType<ZemExtension::ControlPositionJoyStick>();
    ZemExtension::Joystick* stick = joyStick ? joyStick->_mJoyStick.Get() : nullptr;
    // An unchanged stick keeps its subscriptions, so handlers do not pile up frame after frame.
    if (stick == heldBy_.Get()) return;
    if (ZemExtension::Joystick* old = heldBy_.Get()) {
        old->OnPointerDownCallBack.UnsubscribeAll(*this);
        old->OnPointerUpCallBack.UnsubscribeAll(*this);
    }
    heldBy_ = stick;
    // A press on the old stick must not count for the new one, whose own next press sets this
    // again.
    held_ = false;
    if (!stick) return;
    stick->OnPointerDownCallBack.Subscribe(*this, [this] { held_ = true; });
    stick->OnPointerUpCallBack.Subscribe(*this, [this] { held_ = false; });
}
