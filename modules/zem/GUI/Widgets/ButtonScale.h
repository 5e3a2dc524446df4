#pragma once
// A button that shrinks while pressed and plays the shared click sound.
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Button.h"

namespace ZemExtension {

class ButtonScale : public engine::Button {
public:
    bool muteClickSound = false;
    float zoomInScale = 0.9f;  // scale factor while pressed
    float zoomSpeed = 0.5f;    // share of the remaining difference closed per frame, 0..1
    std::function<void()> OnPointerDownCallback;
    // The name of the clicked button's object, on every click.
    static engine::Event<const std::string&>& OnClickButtonCallback();

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDisable() override;
    void LateUpdate() override;
    bool IsPressedDown() const { return isPressed; }

    void Fields(engine::FieldVisitor& v) {
        Button::Fields(v);  // the target graphic, interactability and colours are authored too
        v.Field("muteClickSound", muteClickSound);
        v.Field("zoomInScale", zoomInScale);
        v.Field("zoomSpeed", zoomSpeed);
    }

private:
    bool isPressed = false;
};

}  // namespace ZemExtension
