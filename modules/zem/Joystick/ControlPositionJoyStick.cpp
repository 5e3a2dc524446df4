/*
 * Merges the keyboard axes and an on-screen Joystick into one movement vector, raised each frame
 * through a static event. Pointer events on this area are passed on to the joystick, which is
 * first moved under the finger. SetMainJoyStick does the wiring, both for the joystick set in the
 * fields at Awake and for a later swap. Disabling, a focus change or a pause is handed to the
 * joystick as a pointer-up.
 */
#include "modules/zem/Joystick/ControlPositionJoyStick.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransformUtility.h"

namespace ZemExtension {

engine::Event<engine::Vector2>& ControlPositionJoyStick::OnChangeMoveInput() {
    static engine::Event<engine::Vector2> event;
    return event;
}

engine::Event<>& ControlPositionJoyStick::OnStartTouch() {
    static engine::Event<> event;
    return event;
}

void ControlPositionJoyStick::Awake() {
    JoyStickParent = GetComponent<engine::RectTransform>();
    SetMainJoyStick(_mJoyStick.Get());
}

void ControlPositionJoyStick::SetMainJoyStick(Joystick* joystick) {
    // Without this a replaced joystick would go on calling the hooks. In Awake the old and the new
    // are the same one, and nothing is subscribed yet.
    if (Joystick* old = _mJoyStick.Get()) {
        old->OnPointerUpCallBack.Unsubscribe(upToken);
        old->OnPointerDownCallBack.Unsubscribe(downToken);
        old->OnDragCallBack.Unsubscribe(dragToken);
    }
    _mJoyStick = joystick;
    _mCamera = engine::Camera::Main();
    _mCanvas = GetComponentInParent<engine::Canvas>(true);
    // Null is allowed: MoveInput then answers from the keys alone.
    if (!joystick) return;
    JoyStickRect = joystick->GetComponent<engine::RectTransform>();
    upToken = joystick->OnPointerUpCallBack.Subscribe(*this, [this] { OnPointerUpCallback(); });
    downToken = joystick->OnPointerDownCallBack.Subscribe(*this, [this] { OnPointerDownCallback(); });
    dragToken = joystick->OnDragCallBack.Subscribe(*this, [this] { OnDragCallback(); });
    // An override of Init finds the joystick's rectangle and subscriptions in place, but runs
    // before SetUp.
    Init();
    joystick->SetUp();
    ShowJoystickByUse();
}

engine::Vector2 ControlPositionJoyStick::MoveInput() const {
    const engine::Vector2 keys{engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical")};
    const float length = engine::Vec2::Magnitude(keys);
    // Brought to length 1, so a diagonal is no faster: (1, 1) becomes about (0.71, 0.71). The
    // small bound avoids a division by zero.
    const engine::Vector2 move = length > 1e-5f ? keys / length : engine::Vector2{0, 0};
    // The squared length is now about 1 or exactly 0, so this asks only whether a key is in use.
    // Even an axis at 0.2 counts as full movement and overrides the stick.
    if (move.x * move.x + move.y * move.y >= 0.1f || !_mJoyStick) return move;
    const Joystick& joystick = *_mJoyStick;
    engine::Vector2 stick = joystick.Input();
    if (joystick.snapX) stick.x = joystick.SnapFloat(stick.x, AxisOptions::Horizontal);
    if (joystick.snapY) stick.y = joystick.SnapFloat(stick.y, AxisOptions::Vertical);
    return stick;
}

void ControlPositionJoyStick::Update() {
    OnChangeMoveInput().Raise(MoveInput());
}

engine::Vector2 ControlPositionJoyStick::GetAnchorPos(const engine::RectTransform& parent,
                                                      engine::Vector2 screenPos) const {
    // An overlay canvas is drawn without a camera, so the conversion gets null; having no canvas
    // is handled the same way.
    const bool overlay = !_mCanvas || _mCanvas->RenderMode() == engine::Canvas::Mode::ScreenSpaceOverlay;
    engine::Vector2 local{0, 0};
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            parent, screenPos, overlay ? nullptr : _mCamera.Get(), local))
        return {0, 0};
    return local;
}

void ControlPositionJoyStick::OnPointerDown(engine::PointerEventData& eventData) {
    OnStartTouch().Raise();
    // Moved before the press is forwarded, so the joystick handles it at its new place.
    if (JoyStickRect && JoyStickParent)
        JoyStickRect->SetAnchoredPosition(
            GetAnchorPos(*JoyStickParent, eventData.pointerCurrentRaycast.screenPosition));
    if (Joystick* joystick = _mJoyStick.Get()) {
        joystick->OnPointerDown(eventData);
        // Undoes the hiding done by ShowJoystickByUse after the last touch.
        joystick->gameObject().SetActive(true);
    }
    if (tutorial) tutorial->SetActive(false);
}

void ControlPositionJoyStick::OnDrag(engine::PointerEventData& eventData) {
    if (Joystick* joystick = _mJoyStick.Get()) joystick->OnDrag(eventData);
}

void ControlPositionJoyStick::OnPointerUp(engine::PointerEventData& eventData) {
    if (Joystick* joystick = _mJoyStick.Get()) joystick->OnPointerUp(eventData);
    ShowJoystickByUse();
}

void ControlPositionJoyStick::OnDisable() {
    if (Joystick* joystick = _mJoyStick.Get()) {
        // No real pointer event ends the touch here, so a blank one stands for it.
        engine::PointerEventData fresh(engine::Engine::FindSystem<engine::EventSystem>());
        joystick->OnPointerUp(fresh);
    }
    ShowJoystickByUse();
}

// Releases on gaining focus as well as on losing it, so the joystick gets a pointer-up even when
// no touch is running.
void ControlPositionJoyStick::OnApplicationFocus(bool /*hasFocus*/) {
    Release();
}

void ControlPositionJoyStick::OnApplicationPause(bool /*paused*/) {
    Release();
}

void ControlPositionJoyStick::Release() {
    engine::PointerEventData fresh(engine::Engine::FindSystem<engine::EventSystem>());
    OnPointerUp(fresh);
}

void ControlPositionJoyStick::ShowJoystickByUse() {
    // With disableWhenNotUse off this switches the joystick on, even if other code had hidden it.
    if (Joystick* joystick = _mJoyStick.Get()) joystick->gameObject().SetActive(!disableWhenNotUse);
}

}  // namespace ZemExtension
