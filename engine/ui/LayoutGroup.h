#pragma once
// Places the active children of its object after the frame's updates (or at once with
// Rebuild), inside its rectangle less the padding, the block of children aligned by
// childAlignment. Children are anchored to the top-left corner and keep their pivots.
// Units are the canvas's.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Vector.h"
#include "engine/render/TextMesh.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;

    void Fields(FieldVisitor& v) {
        v.Field("left", left);
        v.Field("right", right);
        v.Field("top", top);
        v.Field("bottom", bottom);
    }
};

class LayoutGroup : public Behaviour {
public:
    void Fields(FieldVisitor& v) {
        v.Field("padding", padding_);
        v.Field("childAlignment", childAlignment_);
    }

    const RectOffset& Padding() const { return padding_; }
    void SetPadding(RectOffset padding) { padding_ = padding; }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

    // The size that fits the children and the padding.
    virtual Vector2 PreferredSize() const = 0;
    // Lays the children out now.
    void Rebuild();

    void LateUpdate() override { Rebuild(); }

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    std::vector<RectTransform*> ActiveChildren() const;
    // Places each child; offset is from the padded top-left corner, +y downwards.
    virtual void Place(const std::vector<RectTransform*>& children, Vector2 blockOffset) = 0;
    // Sets a child's top-left corner at offset (from the parent's top-left, +y down).
    static void SetChildCorner(RectTransform& child, Vector2 offset, Vector2 size);

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
