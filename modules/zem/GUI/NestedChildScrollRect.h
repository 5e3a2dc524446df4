#pragma once
// A scroll view inside another: drags along the parent's direction go to the parent, the
// rest scroll this view.
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace ZemExtension {

class NestedChildScrollRect : public engine::ScrollRect {
public:
    void Awake() override;

    static engine::ScrollRect* GetScrollParent(engine::Transform& transform);
    bool IsPotentialParentDrag(engine::Vector2 delta) const;

    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    engine::Ref<engine::ScrollRect> _parentScroll;
    bool _draggingParent = false;
};

}  // namespace ZemExtension
