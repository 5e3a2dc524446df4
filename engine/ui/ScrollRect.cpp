/*
 * Moves a content rectangle behind a viewport in response to drags, the wheel, leftover velocity
 * and normalized positions. The geometry rests on ContentBounds and ViewBounds, both in the
 * viewport's space, and CalculateOffset compares them to find how far the content has left its
 * edges. Drag and wheel handlers place the content at once, while LateUpdate does the gliding and
 * the elastic pull-back, measures the drag's speed for a later glide, and raises the change event.
 * OnBeginDrag has to succeed before OnDrag has any effect, since it records the start positions
 * that the drag is measured from.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
// How far content dragged past an edge by overStretch units shows: less and less.
float RubberDelta(float overStretch, float viewSize) {
    // The result approaches viewSize but never passes it. With a view of 100, a stretch of 100
    // shows as (1 - 1 / 1.55) * 100, about 35.5.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretch);
}
}  // namespace

// Copies the settings only: the copy starts at rest, not dragging, and without the original's
// onValueChanged listeners.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Behaviour(other),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movementType_(other.movementType_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      decelerationRate_(other.decelerationRate_),
      scrollSensitivity_(other.scrollSensitivity_) {}

RectTransform* ScrollRect::Content() const {
    return content_.Get();
}

RectTransform* ScrollRect::Viewport() const {
    return viewport_ ? viewport_.Get() : GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* view = Viewport();
    return view ? view->GetRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* content = Content();
    const RectTransform* view = Viewport();
    if (!content || !view) return {};
    const Matrix4x4 toView = view->transform().WorldToLocalMatrix();
    Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    // Taking the extremes of all the corners gives an upright box even when the content is rotated
    // relative to the view.
    for (const Vector3& corner : content->GetWorldCorners()) {
        const Vector2 p(toView * Vector4(corner, 1));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // Content smaller than the view is treated as filling it, placed by the content's pivot.
    const Vector2 viewSize = ViewBounds().Size();
    // With a view 100 wide and content 60 wide, the excess is 40: pivot 0 puts all of it on the
    // right, pivot 0.5 puts 20 on each side.
    const Vector2 excess = glm::max(viewSize - (high - low), Vector2(0, 0));
    low -= excess * content->Pivot();
    high += excess * (Vector2(1, 1) - content->Pivot());
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset(0, 0);
    if (movementType_ == MovementType::Unrestricted) return offset;
    const Rect bounds = ContentBounds();
    const Rect view = ViewBounds();
    const bool enabled[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        const float low = bounds.Min()[axis] + delta[axis];
        const float high = bounds.Max()[axis] + delta[axis];
        // ContentBounds is at least as large as the view, so a gap can open at only one end of an
        // axis. For a view of 0 to 100, bounds of 10 to 210 give -10 and bounds of -150 to 50 give
        // +50.
        if (low > view.Min()[axis]) {
            offset[axis] = view.Min()[axis] - low;
        } else if (high < view.Max()[axis]) {
            offset[axis] = view.Max()[axis] - high;
        }
    }
    return offset;
}

// Keeps the current coordinate on an axis that is switched off, so callers can pass a full
// position without checking the axes.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = Content();
    if (!content) return;
    const Vector2 current = content->AnchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) content->SetAnchoredPosition(position);
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Rect bounds = ContentBounds();
    const Rect view = ViewBounds();
    Vector2 result(0, 0);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        // With nothing hidden there is no range to divide by, so the answer is one end or the
        // other.
        if (hidden <= 0) {
            result[axis] = view.Min()[axis] > bounds.Min()[axis] ? 1.0f : 0.0f;
        } else {
            // A view of 0 to 100 over bounds of -50 to 250 hides 200 units and gives 50 / 200 =
            // 0.25. Content pulled past an edge gives values outside 0 to 1.
            result[axis] = (view.Min()[axis] - bounds.Min()[axis]) / hidden;
        }
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetHorizontalNormalizedPosition(position.x);
    SetVerticalNormalizedPosition(position.y);
}

namespace {
// The inverse of NormalizedPosition: it finds where the content's low edge should be and shifts
// the content by the difference. The value is not clamped, and the position is written directly,
// so this also moves an axis that is switched off for scrolling.
void SetNormalizedAxis(const Rect& bounds, const Rect& view, RectTransform& content, int axis, float value) {
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    const float wantedMin = view.Min()[axis] - value * hidden;
    Vector2 anchored = content.AnchoredPosition();
    anchored[axis] += wantedMin - bounds.Min()[axis];
    content.SetAnchoredPosition(anchored);
}
}  // namespace

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    if (RectTransform* content = Content(); content && !std::isnan(value)) {
        SetNormalizedAxis(ContentBounds(), ViewBounds(), *content, 0, value);
    }
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    if (RectTransform* content = Content(); content && !std::isnan(value)) {
        SetNormalizedAxis(ContentBounds(), ViewBounds(), *content, 1, value);
    }
}

// True whenever the point can be projected onto the viewport's plane, even outside its rectangle,
// which lets a drag carry on after the pointer leaves the view.
bool ScrollRect::PointerInViewport(Vector2 screenPoint, Vector2& local) const {
    const RectTransform* view = Viewport();
    return view && RectTransformUtility::ScreenPointToLocalPointInRectangle(
                       *view, screenPoint, Canvas::EventCameraFor(gameObject()), local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    // From the press, so the content stays under the finger through the drag threshold.
    if (!IsActiveAndEnabled() || !Content() ||
        !PointerInViewport(eventData.pressPosition, pointerStartLocal_)) {
        return;
    }
    contentStartPosition_ = Content()->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    Vector2 local;
    if (!dragging_ || !IsActiveAndEnabled() || !Content() || !PointerInViewport(eventData.position, local))
        return;
    // Measured from the start of the drag rather than the last event, so the edge correction and
    // rubber effect below do not build up from one event to the next.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    const Vector2 offset = CalculateOffset(position - Content()->AnchoredPosition());
    // This puts the content exactly on the edge it passed. Elastic movement then gives back a
    // damped part: 100 units too far in a view of 100 ends about 35.5 past the edge.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnEnable() {
    // Starts from the current position so that moves made while disabled are not reported as a
    // change.
    if (const RectTransform* content = Content()) previousPosition_ = content->AnchoredPosition();
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* content = Content();
    if (!IsActiveAndEnabled() || !content) return;
    Vector2 delta(-eventData.scrollDelta.x, -eventData.scrollDelta.y);
    // A one-way view takes the wheel's larger movement along its own axis.
    if (vertical_ && !horizontal_) delta = {0, std::abs(delta.x) > std::abs(delta.y) ? delta.x : delta.y};
    if (horizontal_ && !vertical_) delta = {std::abs(delta.y) > std::abs(delta.x) ? delta.y : delta.x, 0};
    Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity_;
    // Only clamped movement is corrected here; elastic content may overshoot and is pulled back by
    // LateUpdate.
    if (movementType_ == MovementType::Clamped)
        position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
    RectTransform* content = Content();
    const float dt = Time::UnscaledDeltaTime();
    // The drag speed below divides by dt, so a frame without elapsed time is skipped entirely.
    if (!content || dt <= 0) return;
    const Vector2 offset = CalculateOffset({0, 0});
    if (!dragging_ && (offset != Vector2(0, 0) || velocity_ != Vector2(0, 0))) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                // The target is the edge itself, and speed goes in and comes back changed, so a
                // glide that crosses the edge flows into the pull-back without a jump.
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                                   elasticity_, std::numeric_limits<float>::infinity(), dt);
                velocity_[axis] = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia_) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 1000 falls to 135 after one second however many frames it took. Speeds
                // below 1 unit a second are cut to zero so the glide ends.
                velocity_[axis] *= std::pow(decelerationRate_, dt);
                if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            position += CalculateOffset(position - content->AnchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    const Vector2 now = content->AnchoredPosition();
    if (dragging_ && inertia_) {
        const Vector2 dragVelocity = (now - previousPosition_) / dt;
        // Blends towards the latest drag speed to smooth out uneven pointer movement: a 0.02 s
        // frame closes 20% of the gap, and frames of 0.1 s or longer take the new speed whole.
        velocity_ += (dragVelocity - velocity_) * std::min(dt * 10, 1.0f);
    }
    // Comparing positions catches every kind of move, including wheel steps and positions set from
    // code, and raises at most one event per call.
    if (now != previousPosition_) {
        previousPosition_ = now;
        onValueChanged.Raise(NormalizedPosition());
    }
}

}  // namespace engine
