#include "game/screens/HUD/UITouchPanelQXNew.h"

#include <algorithm>
#include <optional>

#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"

namespace {

// Pointer ids are finger ids; a finger that is no longer down has no position at all.
std::optional<engine::Vector3> FingerPosition(int fingerId) {
    const auto& touches = engine::Input::Touches();
    auto found =
        std::ranges::find_if(touches, [&](const engine::Touch& t) { return t.fingerId == fingerId; });
    if (found == touches.end()) return std::nullopt;
    return engine::Vector3{found->position.x, found->position.y, 0};
}

}  // namespace

engine::Event<engine::Vector2>& UITouchPanelQXNew::OnChangeInput() {
    static engine::Event<engine::Vector2> event;
    return event;
}

void UITouchPanelQXNew::OnPointerDown(engine::PointerEventData& eventData) {
    const std::optional<engine::Vector3> position = FingerPosition(eventData.pointerId);
    if (!position) return;  // the mouse without a finger behind it
    resetTouch = true;
    isTouched = true;
    touchedFingerID = eventData.pointerId;
    lastTouchPosition = *position;
}

void UITouchPanelQXNew::OnPointerUp(engine::PointerEventData&) {
    isTouched = false;
}

void UITouchPanelQXNew::Update() {
    if (!isTouched) return;
    const std::optional<engine::Vector3> position = FingerPosition(touchedFingerID);
    if (!position) {
        // Lifted before its pointer-up reached the panel: stop rather than turn by -last.
        isTouched = false;
        return;
    }
    const engine::Vector3 delta = *position - lastTouchPosition;
    if (engine::Vec3::Magnitude(delta) <= 0) return;
    lastTouchPosition = *position;
    if (resetTouch) {
        resetTouch = false;
        return;
    }
    OnChangeInput().Raise(engine::Vector2{delta.x, delta.y});
}

void UITouchPanelQXNew::OnDisable() {
    engine::Tweens::DelayedCall(kResetDelaySeconds, [this] { isTouched = false; })
        .SetUpdate(engine::TweenUpdate::Unscaled)
        .SetTarget(*this);
}
