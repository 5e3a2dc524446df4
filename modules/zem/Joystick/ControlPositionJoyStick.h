#pragma once
// The touch area that owns a joystick: moves it to the touch, forwards the pointer to it,
// and every frame raises OnChangeMoveInput, the movement keys taking precedence.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "modules/zem/Joystick/Joystick.h"

namespace ZemExtension {

class ControlPositionJoyStick : public engine::Behaviour,
                                public engine::IPointerDownHandler,
                                public engine::IDragHandler,
                                public engine::IPointerUpHandler {
public:
    engine::Ref<Joystick> _mJoyStick;
    bool disableWhenNotUse = false;            // hide the joystick while not touched
    engine::Ref<engine::GameObject> tutorial;  // a hint hidden on every touch

    // Every frame, zero included.
    static engine::Event<engine::Vector2>& OnChangeMoveInput();
    static engine::Event<>& OnStartTouch();

    void SetMainJoyStick(Joystick* joystick);

    void Fields(engine::FieldVisitor& v) {
        v.Field("_mJoyStick", _mJoyStick);
        v.Field("disableWhenNotUse", disableWhenNotUse);
        v.Field("tutorial", tutorial);
    }
    // The screen point in parent's rectangle, through the camera unless the canvas is an overlay.
    engine::Vector2 GetAnchorPos(const engine::RectTransform& parent, engine::Vector2 screenPos) const;
    // The move vector of this frame.
    engine::Vector2 MoveInput() const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    virtual void Init() {}
    virtual void OnPointerUpCallback() {}
    virtual void OnPointerDownCallback() {}
    virtual void OnDragCallback() {}

private:
    void ShowJoystickByUse();
    void Release();

    engine::Ref<engine::RectTransform> JoyStickParent;
    engine::Ref<engine::RectTransform> JoyStickRect;
    engine::Ref<engine::Canvas> _mCanvas;
    engine::Ref<engine::Camera> _mCamera;
    engine::EventToken upToken, downToken, dragToken;
};

}  // namespace ZemExtension
