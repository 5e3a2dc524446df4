#pragma once
// A UI rectangle beside an object's Transform. Anchors are fractions of the parent's
// rectangle; the pivot is a fraction of this one; anchored position and size delta are in
// the canvas's units. It drives the Transform's local x and y (the pivot's place in the
// parent's space), refreshed for itself and its children whenever one of its values changes.
// The Transform keeps rotation, scale and z.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

namespace engine {

class RectTransform final : public Component, public FieldsLoadedReceiver {
public:
    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // Corners relative to the anchor corners: lower-left and upper-right.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);
    // Sets the size along one axis (0 x, 1 y), whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // This rectangle in its own space: the pivot is at the origin.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // Lower-left, upper-left, upper-right, lower-right in world space (screen pixels for a
    // screen-space canvas).
    std::array<Vector3, 4> GetWorldCorners() const;

    // The parent's rectangle, when the parent has one.
    RectTransform* ParentRect() const;
    // Places this Transform and every child's from the current values.
    void Refresh();

    void Fields(FieldVisitor& v) {
        v.Field("anchorMin", anchorMin_);
        v.Field("anchorMax", anchorMax_);
        v.Field("pivot", pivot_);
        v.Field("anchoredPosition", anchoredPosition_);
        v.Field("sizeDelta", sizeDelta_);
    }
    // Content set the fields directly: place the Transform from them.
    void OnFieldsLoaded() override { Refresh(); }

private:
    void Apply();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0};
    Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
