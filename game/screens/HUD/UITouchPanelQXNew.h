#pragma once
// The camera-look area: follows one finger and raises its movement in screen pixels. The first
// movement after a touch is swallowed so the camera does not jump to the finger.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

class UITouchPanelQXNew : public engine::Behaviour,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    static constexpr float kResetDelaySeconds = 0.1f;  // real time after the panel is disabled

    bool isTouched = false;
    engine::Vector3 lastTouchPosition{0, 0, 0};  // z stays 0
    bool resetTouch = false;
    int touchedFingerID = 0;

    static engine::Event<engine::Vector2>& OnChangeInput();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnEndInput() { isTouched = false; }

    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool) override { isTouched = false; }
    void OnApplicationPause(bool) override { isTouched = false; }
};
