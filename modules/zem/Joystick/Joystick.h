#pragma once
// An on-screen joystick: a background ring and a handle turning the pointer into a 2D input
// (length at most 1) with a handle range, a dead zone, axis restriction and snapping.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace ZemExtension {

enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

class Joystick : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    bool autoSetUp = true;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;  // report x as -1, 0 or 1
    bool snapY = false;
    engine::Ref<engine::RectTransform> background;  // its centre is the origin
    engine::Ref<engine::RectTransform> handle;

    engine::Event<> OnPointerUpCallBack;
    engine::Event<> OnDragCallBack;
    engine::Event<> OnPointerDownCallBack;

    float Horizontal() const;
    float Vertical() const;
    engine::Vector2 Direction() const { return {Horizontal(), Vertical()}; }
    engine::Vector2 Input() const { return input; }
    // Multiple of the background's radius the handle travels; stored as its absolute value.
    float HandleRange() const { return handleRange; }
    void SetHandleRange(float value);
    // Input lengths at or below it read as zero; stored as its absolute value.
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float value);

    void Awake() override;
    virtual void SetUp();
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // Eases the handle back to the centre over 0.5 s.
    void ResetHandle();
    // A screen point as an anchored position of the background inside this rectangle.
    engine::Vector2 ScreenPointToAnchoredPosition(engine::Vector2 screenPosition) const;
    // -1, 0 or 1 for snapAxis Horizontal or Vertical, by the input's angle from up.
    float SnapFloat(float value, AxisOptions snapAxis) const;

    void Fields(engine::FieldVisitor& v) {
        v.Field("handleRange", handleRange);
        v.Field("deadZone", deadZone);
        v.Field("axisOptions", axisOptions);
        v.Field("snapX", snapX);
        v.Field("snapY", snapY);
        v.Field("background", background);
        v.Field("handle", handle);
    }

protected:
    // radius: half the background's size, canvas units.
    virtual void HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                             engine::Camera* cam);

    engine::Ref<engine::RectTransform> baseRect;
    engine::Ref<engine::Canvas> canvas;
    engine::Camera* cam = nullptr;  // only during a drag
    engine::Vector2 input{0, 0};

private:
    engine::Routine EaseHandleHome();

    float handleRange = 1;
    float deadZone = 0;
};

}  // namespace ZemExtension
