/*
 * Hands a whole drag to the enclosing scroll view or keeps it, deciding once at the drag's start.
 * OnBeginDrag compares the movement with the axes the parent scrolls and records the choice in
 * _draggingParent, which OnDrag follows and OnEndDrag clears. The parent is looked up in Awake, so
 * moving the object under another scroll view later does not change it.
 */
#include "modules/zem/GUI/NestedChildScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace ZemExtension {

void NestedChildScrollRect::Awake() {
    ScrollRect::Awake();
    _parentScroll = GetScrollParent(transform());
}

// Starts one level up, so the view does not find itself; the nearest scroll view above wins.
engine::ScrollRect* NestedChildScrollRect::GetScrollParent(engine::Transform& transform) {
    for (engine::Transform* up = transform.Parent(); up; up = up->Parent())
        if (auto* scroll = up->gameObject().GetComponent<engine::ScrollRect>()) return scroll;
    return nullptr;
}

bool NestedChildScrollRect::IsPotentialParentDrag(engine::Vector2 delta) const {
    if (!_parentScroll) return false;
    const bool horizontal = _parentScroll->Horizontal();
    const bool vertical = _parentScroll->Vertical();
    // For a horizontal parent, a delta of (8, 3) goes to it and (3, 8) stays here; a tie such as
    // (4, 4) stays too.
    if (horizontal && !vertical) return std::abs(delta.x) > std::abs(delta.y);
    if (!horizontal && vertical) return std::abs(delta.x) < std::abs(delta.y);
    // A parent that scrolls on both axes takes the drag whatever its direction.
    return true;
}

void NestedChildScrollRect::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    ScrollRect::OnInitializePotentialDrag(eventData);
    if (_parentScroll) _parentScroll->OnInitializePotentialDrag(eventData);
}

void NestedChildScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
    if (IsPotentialParentDrag(eventData.delta)) {
        // The test above is false without a parent, so the reference is set here.
        _parentScroll->OnBeginDrag(eventData);
        _draggingParent = true;
    } else {
        ScrollRect::OnBeginDrag(eventData);
    }
}

void NestedChildScrollRect::OnDrag(engine::PointerEventData& eventData) {
    if (_draggingParent && _parentScroll)
        _parentScroll->OnDrag(eventData);
    else
        ScrollRect::OnDrag(eventData);
}

void NestedChildScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    if (_draggingParent) {
        _draggingParent = false;
        if (_parentScroll) _parentScroll->OnEndDrag(eventData);
    }
}

}  // namespace ZemExtension
