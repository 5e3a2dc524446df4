#pragma once
// A value in a range set by pressing or dragging along the slider's rectangle; the fill
// and handle rectangles follow the value through their anchors.
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    void Fields(FieldVisitor& v) {
        Selectable::Fields(v);
        v.Field("minValue", minValue_);
        v.Field("maxValue", maxValue_);
        v.Field("wholeNumbers", wholeNumbers_);
        v.Field("direction", direction_);
        v.Field("value", value_);
        v.Field("fillRect", fillRect_);
        v.Field("handleRect", handleRect_);
    }

    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;
    Slider(const Slider&) = default;

    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    // Keeps the value inside the new range (notifying when it moves).
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);

    float Value() const { return value_; }
    // Clamped to the range and rounded with whole numbers; NaN is refused. Raises
    // onValueChanged when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum (0 for an empty range).
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    RectTransform* FillRect() const;
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const;
    void SetHandleRect(RectTransform* rect);

    Event<float> onValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals() const;
    void SetFromPointer(const PointerEventData& eventData);
    int Axis() const;
    bool Reversed() const;

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
};

}  // namespace engine
