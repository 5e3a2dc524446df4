#pragma once
// Children in a row (horizontal) or a column (vertical), each at its own size, spaced.
#include "engine/core/FieldVisitor.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class LinearLayoutGroup final : public LayoutGroup {
public:
    void Fields(FieldVisitor& v) {
        LayoutGroup::Fields(v);
        v.Field("axis", axis_);
        v.Field("spacing", spacing_);
        v.Field("stretchAcross", stretchAcross_);
    }

    enum class Axis { Horizontal, Vertical };

    LinearLayoutGroup() = default;
    LinearLayoutGroup(const LinearLayoutGroup&) = default;

    Axis GetAxis() const { return axis_; }
    void SetAxis(Axis axis) { axis_ = axis; }
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    // Children take the padded width (vertical) or height (horizontal) of the group.
    bool StretchAcross() const { return stretchAcross_; }
    void SetStretchAcross(bool on) { stretchAcross_ = on; }

    Vector2 PreferredSize() const override;

protected:
    void Place(const std::vector<RectTransform*>& children, Vector2 blockOffset) override;

private:
    Vector2 ChildSize(const RectTransform& child) const;

    Axis axis_ = Axis::Vertical;
    float spacing_ = 0;
    bool stretchAcross_ = false;
};

}  // namespace engine
