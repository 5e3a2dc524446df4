/*
 * Forwards pointer events to one of two scroll views according to isDragHorizontal, which
 * OnBeginDrag sets and the other handlers read. The flag is not reset when a drag ends, so a later
 * wheel scroll goes to the view of the last drag, or to the vertical one before the first drag.
 */
#include "modules/zem/GUI/PropogateDrag.h"

#include <cmath>

#include "engine/ui/PointerEventData.h"

namespace ZemExtension {

engine::ScrollRect* PropogateDrag::CurrentView() const {
    return (isDragHorizontal ? horizontalScrollView : verticalScrollView).Get();
}

void PropogateDrag::OnBeginDrag(engine::PointerEventData& eventData) {
    // Comes first because Pager() and CurrentView() both depend on it. Signs do not matter: (-9,
    // 4) is horizontal, (2, -7) is vertical, and a tie such as (5, 5) counts as vertical.
    isDragHorizontal = std::abs(eventData.delta.x) > std::abs(eventData.delta.y);
    if (ScrollSnapRect* pager = Pager()) pager->OnBeginDrag(eventData);
    if (engine::ScrollRect* view = CurrentView()) view->OnBeginDrag(eventData);
}

void PropogateDrag::OnDrag(engine::PointerEventData& eventData) {
    if (ScrollSnapRect* pager = Pager()) pager->OnDrag(eventData);
    if (engine::ScrollRect* view = CurrentView()) view->OnDrag(eventData);
}

void PropogateDrag::OnEndDrag(engine::PointerEventData& eventData) {
    if (ScrollSnapRect* pager = Pager()) pager->OnEndDrag(eventData);
    if (engine::ScrollRect* view = CurrentView()) view->OnEndDrag(eventData);
}

void PropogateDrag::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* view = CurrentView()) view->OnInitializePotentialDrag(eventData);
}

void PropogateDrag::OnScroll(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* view = CurrentView()) view->OnScroll(eventData);
}

void PropogateDrag::OnPointerDown(engine::PointerEventData& eventData) {
    if (!isDragHorizontal && verticalScrollView) verticalScrollView->OnScroll(eventData);
}

}  // namespace ZemExtension
