/*
 * Maps a value between two limits to the anchors of a fill and a handle, and maps pointer
 * positions back to a value. Changes to the value, its limits or whole-number mode all go through
 * Set, which limits the value, redraws and raises the event. Pointer input becomes a fraction in
 * SetFromPointer and reaches Set through SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::SetMinValue(float value) {
    minValue_ = value;
    // Setting the current value again fits it to the new limit: with value 8, lowering the maximum
    // to 5 moves it to 5 and raises the event.
    Set(value_, true);
}
void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}
void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}
void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero. Swapped limits work: from 10 to 0, a value of 2.5 gives
    // -7.5 / -10 = 0.75.
    return maxValue_ == minValue_ ? 0.0f
                                  : std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}
void Slider::SetNormalizedValue(float value) {
    Set(minValue_ + (maxValue_ - minValue_) * value, true);
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) return;
    // Sorted because std::clamp needs low <= high, while the minimum may be set above the maximum.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    value = std::clamp(value, low, high);
    if (wholeNumbers_) value = std::round(value);
    const bool changed = value != value_;
    value_ = value;
    // Redraws even when the value is unchanged, since a limit may have moved: value 5 sits at 0.5
    // of 0 to 10 but at 0.25 of 0 to 20. The value is stored before the event, so listeners read
    // the new one.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(value_);
}

int Slider::Axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}
bool Slider::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::UpdateVisuals() const {
    const int axis = Axis();
    const float at = Reversed() ? 1 - NormalizedValue() : NormalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        // At 0.3, left to right spans anchors 0 to 0.3, and right to left spans 0.7 to 1; the
        // other axis is filled completely.
        Vector2 low(0, 0), high(1, 1);
        (Reversed() ? low : high)[axis] = at;
        fill->SetAnchorMin(low);
        fill->SetAnchorMax(high);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        // Only the sliding axis is collapsed to a point; the handle keeps its own anchors across
        // it.
        Vector2 low = handle->AnchorMin(), high = handle->AnchorMax();
        low[axis] = high[axis] = at;
        handle->SetAnchorMin(low);
        handle->SetAnchorMax(high);
    }
}

// The handle's anchors are fractions of its parent, so measuring the pointer in that same
// rectangle lines the handle up with it.
void Slider::SetFromPointer(const PointerEventData& eventData) {
    // Along the handle's travel area when there is one, else along the slider itself.
    const RectTransform* area = handleRect_ ? handleRect_->ParentRect() : nullptr;
    if (!area) area = GetComponent<RectTransform>();
    Vector2 local;
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(
                     *area, eventData.position, Canvas::EventCameraFor(gameObject()), local))
        return;
    const Rect r = area->GetRect();
    const int axis = Axis();
    if (r.Size()[axis] <= 0) return;
    // In an area from -50 to 50, a pointer at 25 gives 0.75, or 0.25 when reversed. Clamping holds
    // the slider at its end when the pointer is dragged beyond it.
    const float t = std::clamp((local[axis] - r.Min()[axis]) / r.Size()[axis], 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Without the threshold, small movements adjust the value too.
    eventData.useDragThreshold = false;
}

RectTransform* Slider::FillRect() const {
    return fillRect_.Get();
}

RectTransform* Slider::HandleRect() const {
    return handleRect_.Get();
}

}  // namespace engine
