#pragma once
// Turns a scroll view into a pager: the content's children become equal pages, a drag ends
// on the nearest page (or the next one after a quick swipe), and the content glides there.
// With no pages every page operation does nothing.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace ZemExtension {

class ScrollSnapRect : public engine::Behaviour,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;   // seconds of real time
    int fastSwipeThresholdDistance = 100;  // UI units
    float decelerationRate = 10;           // share of the gap closed per second of glide
    engine::Ref<engine::Button> prevButton;
    engine::Ref<engine::Button> nextButton;
    std::shared_ptr<engine::Sprite> unselectedPage;
    std::shared_ptr<engine::Sprite> selectedPage;
    engine::Ref<engine::Transform> pageSelectionIcons;
    engine::Ref<engine::Image> pageSelectionPrefab;
    engine::Ref<engine::Text> pageCountText;
    bool unscaledTime = false;
    bool hideTransitionButton = false;
    bool autoInit = false;
    bool _showPageSelection = false;
    std::function<void(int)> onPageChange;

    // The pager made last.
    static ScrollSnapRect* Ins() { return instance.Get(); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    // Rebuilds the pages from the content's children and shows startingPage.
    void ResetPage();
    void SetHighPage(int page);
    void GoToPage(int page) { SetHighPage(page); }
    void SetPage(int page);
    void LerpToPage(int page);
    void NextScreen() { LerpToPage(_currentPage + 1); }
    void PreviousScreen() { LerpToPage(_currentPage - 1); }
    int GetNearestPage() const;
    void SetPagePositions();
    void InitPageSelection(int pageCount);
    void SetPageSelection(int page);
    void CheckButtonState(int page);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    int PageCount() const { return _pageCount; }
    int CurrentPage() const { return _currentPage; }
    bool IsGliding() const { return _lerp; }
    const std::vector<engine::Vector2>& PagePositions() const { return _pagePositions; }

    void Fields(engine::FieldVisitor& v);

private:
    engine::Routine RealTimeGlide();
    void Glide(float deltaTime);
    void ShowCount(int page);
    engine::Vector2 ContentPosition() const;

    inline static engine::Ref<ScrollSnapRect> instance;

    int _fastSwipeThresholdMaxLimit = 0;
    engine::Ref<engine::ScrollRect> _scrollRectComponent;
    engine::Ref<engine::RectTransform> _scrollRectRect;
    engine::Ref<engine::RectTransform> _container;
    bool _horizontal = true;
    int _pageCount = 0;
    int _currentPage = 0;
    bool _lerp = false;
    engine::Vector2 _lerpTo;
    std::vector<engine::Vector2> _pagePositions;
    bool _dragging = false;
    float _timeStamp = 0;
    engine::Vector2 _startPosition;
    int _previousPageSelectionIndex = -1;
    std::vector<engine::Ref<engine::Image>> _pageSelectionImages;
};

}  // namespace ZemExtension
