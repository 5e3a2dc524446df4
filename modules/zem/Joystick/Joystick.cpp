/*
 * Turns pointer events into an input vector measured in ring radii from the ring's centre. OnDrag
 * does the main work: it converts the pointer position, drops a disabled axis, lets the virtual
 * HandleInput apply dead zone and clamping, then places the handle from the result. Horizontal and
 * Vertical read that stored input and snap it on request, so snapping never alters the input or
 * the handle. SetUp has to find the canvas before drags have an effect.
 */
#include "modules/zem/Joystick/Joystick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransformUtility.h"

namespace ZemExtension {

namespace {
// Zero would give -1, so SnapFloat returns early for a zero value.
float Sign(float value) {
    return value > 0 ? 1.0f : -1.0f;
}
}  // namespace

float Joystick::Horizontal() const {
    return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x;
}

float Joystick::Vertical() const {
    return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y;
}

void Joystick::SetHandleRange(float value) {
    handleRange = std::abs(value);
}

void Joystick::SetDeadZone(float value) {
    deadZone = std::abs(value);
}

void Joystick::Awake() {
    autoSetUp = true;
    SetUp();
}

void Joystick::SetUp() {
    // Passing the fields through their own setters makes negative loaded values positive.
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    baseRect = GetComponent<engine::RectTransform>();
    canvas = GetComponentInParent<engine::Canvas>(true);
    if (!canvas) engine::Log::Error("The Joystick is not placed inside a canvas");
    if (background) background->SetPivot({0.5f, 0.5f});
    if (handle) {
        handle->SetAnchorMin({0.5f, 0.5f});
        handle->SetAnchorMax({0.5f, 0.5f});
        handle->SetPivot({0.5f, 0.5f});
        handle->SetAnchoredPosition({0, 0});
    }
}

void Joystick::OnPointerDown(engine::PointerEventData& eventData) {
    OnDrag(eventData);
    OnPointerDownCallBack.Raise();
}

void Joystick::OnDrag(engine::PointerEventData& eventData) {
    OnDragCallBack.Raise();
    // Without a canvas there is nothing to measure the drag against.
    if (!canvas || !background) return;
    // The camera is needed only when the canvas is drawn through one; in the other modes null is
    // passed on to the conversions.
    cam = canvas->RenderMode() == engine::Canvas::Mode::ScreenSpaceCamera ? canvas->WorldCamera() : nullptr;
    const engine::Vector2 position =
        engine::RectTransformUtility::WorldToScreenPoint(cam, background->transform().Position());
    const engine::Vector2 radius = background->Size() / 2.0f;
    // The radius is in canvas units but the pointer is in screen pixels. With radius 100 and scale
    // factor 2, a pointer 100 pixels to the right gives input 0.5, and the handle then moves 50
    // canvas units at range 1.
    const engine::Vector2 scale = radius * canvas->ScaleFactor();
    // A ring of no size gives no input rather than an endless one.
    input = scale.x > 0 && scale.y > 0 ? (eventData.position - position) / scale : engine::Vector2{0, 0};
    if (axisOptions == AxisOptions::Horizontal)
        input.y = 0;
    else if (axisOptions == AxisOptions::Vertical)
        input.x = 0;
    // Measured after the unused axis is cleared, so movement along that axis cannot get past the
    // dead zone.
    const float magnitude = engine::Vec2::Magnitude(input);
    // A tiny length gives a zero direction, which avoids dividing by zero at the exact centre.
    const engine::Vector2 normalised = magnitude > 1e-5f ? input / magnitude : engine::Vector2{0, 0};
    // HandleInput changes the input member, so the handle must be placed afterwards to respect the
    // dead zone and the clamp.
    HandleInput(magnitude, normalised, radius, cam);
    if (handle) handle->SetAnchoredPosition(input * radius * handleRange);
}

void Joystick::HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 /*radius*/,
                           engine::Camera* /*cam*/) {
    if (magnitude > deadZone) {
        if (magnitude > 1) input = normalised;
    } else {
        input = {0, 0};
    }
}

void Joystick::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    // Raised before the input is cleared, so listeners can still read the last direction.
    OnPointerUpCallBack.Raise();
    input = {0, 0};
    if (handle) handle->SetAnchoredPosition({0, 0});
}

void Joystick::ResetHandle() {
    if (handle) StartRoutine(EaseHandleHome());
}

engine::Routine Joystick::EaseHandleHome() {
    constexpr float duration = 0.5f;
    const engine::Vector2 from = handle ? handle->AnchoredPosition() : engine::Vector2{0, 0};
    // The handle is checked again after each wait because it may be destroyed between frames.
    for (float elapsed = 0; elapsed < duration && handle;) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
        if (handle) handle->SetAnchoredPosition(engine::Vec2::Lerp(from, {0, 0}, elapsed / duration));
    }
}

engine::Vector2 Joystick::ScreenPointToAnchoredPosition(engine::Vector2 screenPosition) const {
    engine::Vector2 local{0, 0};
    if (!baseRect || !background ||
        !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*baseRect, screenPosition, cam,
                                                                          local))
        return {0, 0};
    const engine::Vector2 size = baseRect->Size();
    // The local point is relative to this rectangle's pivot. Adding pivot times size measures it
    // from the lower left corner, and subtracting the anchor's offset measures it from the
    // background's anchor. For size 400 by 200, pivot 0.5 and anchor 0, local (0, 0) becomes (200,
    // 100).
    return local - background->AnchorMax() * size + baseRect->Pivot() * size;
}

float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0) return 0;
    // With a single axis there are no sectors to tell apart, so any non-zero value becomes a full
    // -1 or 1.
    if (axisOptions != AxisOptions::Both) return Sign(value);
    const bool still = input.x == 0 && input.y == 0;
    const float angle = still ? 0 : engine::Vec2::Angle(input, {0, 1});
    switch (snapAxis) {
        case AxisOptions::Horizontal:
            // Close to straight up or down, x counts as zero. Input (0.2, 0.9) lies about 12.5
            // degrees from up, so x snaps to 0 and y to 1; at 45 degrees both snap to 1.
            return angle < 22.5f || angle > 157.5f ? 0 : Sign(value);
        case AxisOptions::Vertical:
            return angle > 67.5f && angle < 112.5f ? 0 : Sign(value);
        case AxisOptions::Both:
            break;
    }
    return value;
}

}  // namespace ZemExtension
