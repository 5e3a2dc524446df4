#pragma once
// A view that scrolls its content by dragging: inside a viewport, horizontally and/or
// vertically, stopping hard at the edges (clamped), pulling back from them (elastic) or not
// at all, and gliding on after a release (inertia). Distances in the canvas's units;
// movement runs on real time, so it keeps working while the game is paused.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    void Fields(FieldVisitor& v) {
        v.Field("content", content_);
        v.Field("viewport", viewport_);
        v.Field("horizontal", horizontal_);
        v.Field("vertical", vertical_);
        v.Field("movementType", movementType_);
        v.Field("elasticity", elasticity_);
        v.Field("inertia", inertia_);
        v.Field("decelerationRate", decelerationRate_);
        v.Field("scrollSensitivity", scrollSensitivity_);
    }

    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    RectTransform* Content() const;
    void SetContent(RectTransform* content) { content_ = content; }
    // The visible window; the scroll view's own rectangle when unset.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    // Seconds an elastic pull-back takes, roughly (> 0).
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // The fraction of speed kept after one second of gliding, in [0, 1).
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    // Units a second.
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {0, 0}; }
    // Units moved per mouse wheel step.
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float units) { scrollSensitivity_ = units; }

    // 0 shows the content's left (bottom) end, 1 its right (top) end, per axis.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    // Raised with the normalized position whenever the content moved during a frame.
    Event<Vector2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    // A wheel step away from the user shows more of the content's top (or left) end.
    void OnScroll(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // The content's rectangle in the viewport's space, grown to the viewport when smaller.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // How far the content, moved by delta, must move back to be inside the edges.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    bool PointerInViewport(Vector2 screenPoint, Vector2& local) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;
    Vector2 velocity_{0, 0};
    bool dragging_ = false;
    Vector2 pointerStartLocal_{0, 0};
    Vector2 contentStartPosition_{0, 0};
    Vector2 previousPosition_{0, 0};
};

}  // namespace engine
