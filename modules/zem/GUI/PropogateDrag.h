#pragma once
// Splits the drags that reach its object between a horizontal and a vertical scroll view:
// a drag that begins mostly sideways goes to the horizontal view (and the pager, when set),
// any other to the vertical one, until it ends.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "modules/zem/GUI/ScrollSnapRect.h"

namespace ZemExtension {

class PropogateDrag : public engine::Behaviour,
                      public engine::IInitializePotentialDragHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler,
                      public engine::IScrollHandler,
                      public engine::IPointerDownHandler {
public:
    engine::Ref<engine::ScrollRect> horizontalScrollView;
    engine::Ref<engine::ScrollRect> verticalScrollView;
    engine::Ref<ScrollSnapRect> scrollSnapRect;
    bool isDragHorizontal = false;

    void SetVerticalScroll(engine::ScrollRect* view) { verticalScrollView = view; }
    void SetHorizontalScroll(engine::ScrollRect* view) { horizontalScrollView = view; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnScroll(engine::PointerEventData& eventData) override;
    // While the vertical view has the drag, a press reaches it as a scroll.
    void OnPointerDown(engine::PointerEventData& eventData) override;

    void Fields(engine::FieldVisitor& v) {
        v.Field("horizontalScrollView", horizontalScrollView);
        v.Field("verticalScrollView", verticalScrollView);
        v.Field("scrollSnapRect", scrollSnapRect);
    }

private:
    engine::ScrollRect* CurrentView() const;
    ScrollSnapRect* Pager() const { return isDragHorizontal ? scrollSnapRect.Get() : nullptr; }
};

}  // namespace ZemExtension
