/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a local position.
 * Setters store a value and call Refresh, which runs Apply on this object and then on the
 * rectangles below. Sizes are not stored but computed on demand, climbing through parents as long
 * as the anchors are stretched.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
Vector2 ParentSize(const RectTransform& rect) {
    const RectTransform* parent = rect.ParentRect();
    return parent ? parent->Size() : Vector2(0, 0);
}
}  // namespace

void RectTransform::SetAnchorMin(Vector2 v) {
    // An unchanged value returns early and spares the walk over the subtree; layout groups set the
    // same values every frame.
    if (anchorMin_ == v) return;
    anchorMin_ = v;
    Refresh();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (anchorMax_ == v) return;
    anchorMax_ = v;
    Refresh();
}
void RectTransform::SetPivot(Vector2 v) {
    if (pivot_ == v) return;
    pivot_ = v;
    Refresh();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (anchoredPosition_ == v) return;
    anchoredPosition_ = v;
    Refresh();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (sizeDelta_ == v) return;
    sizeDelta_ = v;
    Refresh();
}

Vector2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - sizeDelta_ * pivot_;
}
Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + sizeDelta_ * (Vector2(1, 1) - pivot_);
}

// Moves the lower-left corner and keeps the upper-right one. With size 100, pivot 0.5 and position
// 0, going from -50 to -30 gives size 80 and position 10, so the upper corner stays at 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 change = v - OffsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += change * (Vector2(1, 1) - pivot_);
    Refresh();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 change = v - OffsetMax();
    sizeDelta_ += change;
    // The mirror case: the lower-left corner stays, so the pivot moves by its own fraction of the
    // change.
    anchoredPosition_ += change * pivot_;
    Refresh();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Vector2 parentSize = ParentSize(*this);
    // Takes off what the anchors already span: size 150 in a parent of 200 with anchors 0 to 1
    // stores -50.
    sizeDelta_[axis] = size - parentSize[axis] * (anchorMax_[axis] - anchorMin_[axis]);
    Refresh();
}

Rect RectTransform::GetRect() const {
    // Collapsed anchors (the usual case) do not depend on the parent.
    const Vector2 stretch = anchorMax_ - anchorMin_;
    const Vector2 size = (stretch == Vector2(0, 0) ? stretch : ParentSize(*this) * stretch) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = GetRect();
    const Matrix4x4 toWorld = transform().LocalToWorldMatrix();
    auto world = [&](float x, float y) { return Vector3(toWorld * Vector4(x, y, 0, 1)); };
    return {world(r.x, r.y), world(r.x, r.y + r.height), world(r.x + r.width, r.y + r.height),
            world(r.x + r.width, r.y)};
}

RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = transform().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::Refresh() {
    Apply();
    const Transform& own = transform();
    for (int i = 0; i < own.ChildCount(); ++i) {
        // A child without a rectangle ends the descent, since Apply would leave the objects
        // directly below it unmoved anyway.
        if (auto* child = own.GetChild(i)->GetComponent<RectTransform>()) child->Refresh();
    }
}

void RectTransform::Apply() {
    const RectTransform* parent = ParentRect();
    if (!parent) return;  // a root rectangle (a canvas) is placed by its owner
    const Rect p = parent->GetRect();
    // Measured from the parent's pivot, which is the origin of its space: for width 200 and pivot
    // 0.5, anchors at 1 lie at 100, and an anchored position of -10 puts the pivot at 90.
    const Vector2 anchorLow = p.Min() + p.Size() * anchorMin_;
    const Vector2 anchorHigh = p.Min() + p.Size() * anchorMax_;
    const Vector2 position = anchorLow + (anchorHigh - anchorLow) * pivot_ + anchoredPosition_;
    Transform& own = transform();
    own.SetLocalPosition({position.x, position.y, own.LocalPosition().z});
}

}  // namespace engine
