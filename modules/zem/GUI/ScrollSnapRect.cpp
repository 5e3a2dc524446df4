/*
 * Lays the content's children out in a row or column and moves the content so that one of them is
 * centred in the view. ResetPage must run first: it finds the components, fills _pagePositions and
 * shows startingPage, and the other page methods index that table. Buttons and drag ends go
 * through LerpToPage, which only sets a target; Glide then moves the content there frame by frame,
 * from Update or from RealTimeGlide depending on unscaledTime. _currentPage names the destination
 * from the moment a glide starts, while GetNearestPage tells where the content really is.
 */
#include "modules/zem/GUI/ScrollSnapRect.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace ZemExtension {

void ScrollSnapRect::Fields(engine::FieldVisitor& v) {
    v.Field("startingPage", startingPage);
    v.Field("fastSwipeThresholdTime", fastSwipeThresholdTime);
    v.Field("fastSwipeThresholdDistance", fastSwipeThresholdDistance);
    v.Field("decelerationRate", decelerationRate);
    v.Field("prevButton", prevButton);
    v.Field("nextButton", nextButton);
    v.Field("unselectedPage", unselectedPage);
    v.Field("selectedPage", selectedPage);
    v.Field("pageSelectionIcons", pageSelectionIcons);
    v.Field("pageSelectionPrefab", pageSelectionPrefab);
    v.Field("pageCountText", pageCountText);
    v.Field("unscaledTime", unscaledTime);
    v.Field("hideTransitionButton", hideTransitionButton);
    v.Field("autoInit", autoInit);
    v.Field("_showPageSelection", _showPageSelection);
}

void ScrollSnapRect::Awake() {
    instance = this;
    // The page is read at click time, and LerpToPage moves _currentPage at once, so two quick
    // clicks go two pages on even while the first glide is running.
    if (nextButton) nextButton->onClick.Subscribe(*this, [this] { LerpToPage(_currentPage + 1); });
    if (prevButton) prevButton->onClick.Subscribe(*this, [this] { LerpToPage(_currentPage - 1); });
}

void ScrollSnapRect::Start() {
    if (autoInit) ResetPage();
}

void ScrollSnapRect::OnEnable() {
    if (!unscaledTime) return;
    // Without this, enabling again could leave two loops gliding in the same frame.
    StopAllRoutines();
    StartRoutine(RealTimeGlide());
}

void ScrollSnapRect::Update() {
    if (!unscaledTime) Glide(engine::Time::DeltaTime());
}

engine::Routine ScrollSnapRect::RealTimeGlide() {
    while (true) {
        co_await engine::WaitForEndOfFrame{};
        Glide(engine::Time::UnscaledDeltaTime());
    }
}

void ScrollSnapRect::Glide(float deltaTime) {
    if (!_lerp || !_container) return;
    // With a rate of 10 and a frame of 1/60 s, t is about 0.17, so a frame closes a sixth of what
    // is left and the glide slows as it nears. The clamp prevents overshoot: a frame of 0.2 s
    // would give 2, but counts as 1 and lands on the target.
    const float t = engine::Mathf::Clamp01(decelerationRate * deltaTime);
    const engine::Vector2 position = ContentPosition();
    _container->SetAnchoredPosition(position + (_lerpTo - position) * t);
    const engine::Vector2 gap = _lerpTo - ContentPosition();
    // The shrinking steps might never quite arrive, so within half a unit (0.25 squared) the
    // content snaps to the target and the scroll view's own motion is stopped.
    if (gap.x * gap.x + gap.y * gap.y < 0.25f) {
        _container->SetAnchoredPosition(_lerpTo);
        _lerp = false;
        if (_scrollRectComponent) _scrollRectComponent->StopMovement();
    }
    if (_showPageSelection) SetPageSelection(GetNearestPage());
}

engine::Vector2 ScrollSnapRect::ContentPosition() const {
    return _container ? _container->AnchoredPosition() : engine::Vector2{};
}

void ScrollSnapRect::ShowCount(int page) {
    if (pageCountText) pageCountText->SetText(engine::Format("{0}/{1}", page + 1, _pageCount));
}

void ScrollSnapRect::ResetPage() {
    _scrollRectComponent = gameObject().GetComponent<engine::ScrollRect>();
    _scrollRectRect = gameObject().GetComponent<engine::RectTransform>();
    _container = _scrollRectComponent ? _scrollRectComponent->Content() : nullptr;
    // Without these parts the previous layout stays as it was and onPageChange is not raised.
    if (!_container || !_scrollRectRect) return;
    _pageCount = static_cast<int>(_container->transform().ChildCount());
    ShowCount(startingPage);

    const bool horizontal = _scrollRectComponent->Horizontal();
    const bool vertical = _scrollRectComponent->Vertical();
    if (horizontal == vertical)
        engine::Log::Warning(
            "Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    // Both axes or neither means horizontal; only a purely vertical scroll view gives false.
    _horizontal = horizontal || !vertical;

    // A glide still running would pull the content towards a position from the old layout.
    _lerp = false;
    SetPagePositions();
    SetPage(startingPage);
    if (_showPageSelection) {
        InitPageSelection(_pageCount);
        SetPageSelection(startingPage);
    }
    SetHighPage(startingPage);
    if (onPageChange) onPageChange(startingPage);
}

// Needs _pageCount and _horizontal from ResetPage. Three pages in a view 700 wide give extent 720
// and half 1080: the children sit at -720, 0 and 720, and the content positions that centre them
// are 720, 0 and -720. A column starts at the top, so its first child has the highest y.
void ScrollSnapRect::SetPagePositions() {
    const engine::Vector2 viewSize = _scrollRectRect->Size();
    const int count = _pageCount;
    // Whole units, halves rounded towards zero, as the pages were laid out by hand.
    const int extent = _horizontal ? static_cast<int>(viewSize.x) + 20 : static_cast<int>(viewSize.y);
    _fastSwipeThresholdMaxLimit = extent;
    const int half = count * extent / 2;
    if (_horizontal) {
        _container->SetSizeDelta({static_cast<float>(count * extent), 0});
        _container->SetAnchoredPosition({static_cast<float>(half), 0});
    } else {
        _container->SetSizeDelta({0, static_cast<float>(count * extent)});
        _container->SetAnchoredPosition({0, static_cast<float>(half)});
    }
    _pagePositions.clear();
    for (int i = 0; i < count; ++i) {
        engine::Transform* child = _container->transform().GetChild(i);
        engine::Vector2 position =
            _horizontal ? engine::Vector2{static_cast<float>(extent / 2 - half + i * extent), 0}
                        : engine::Vector2{0, static_cast<float>(half - extent / 2 - i * extent)};
        if (auto* rect = child->gameObject().GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(position);
        // Stored even for a child without a RectTransform, so that a page number is also the
        // child's index and the table holds _pageCount entries.
        _pagePositions.push_back(-position);
    }
}

// Jumps at once and, unlike LerpToPage, leaves the count text and onPageChange alone.
void ScrollSnapRect::SetPage(int page) {
    CheckButtonState(page);
    if (_pageCount == 0 || !_container) return;
    page = std::clamp(page, 0, _pageCount - 1);
    _container->SetAnchoredPosition(_pagePositions[page]);
    _currentPage = page;
}

void ScrollSnapRect::SetHighPage(int page) {
    if (_pageCount > 0) {
        SetPage(page);
        SetPageSelection(page);
    } else {
        // With no pages yet the request is kept, and the next ResetPage opens on it.
        startingPage = page;
    }
}

void ScrollSnapRect::LerpToPage(int page) {
    CheckButtonState(page);
    if (_pageCount == 0) return;
    page = std::clamp(page, 0, _pageCount - 1);
    _lerpTo = _pagePositions[page];
    _lerp = true;
    _currentPage = page;
    ShowCount(page);
    if (onPageChange) onPageChange(page);
}

int ScrollSnapRect::GetNearestPage() const {
    if (_pagePositions.empty()) return _currentPage;
    const engine::Vector2 position = ContentPosition();
    int nearest = 0;
    float best = -1;
    for (int i = 0; i < static_cast<int>(_pagePositions.size()); ++i) {
        const engine::Vector2 gap = _pagePositions[i] - position;
        const float distance = gap.x * gap.x + gap.y * gap.y;
        // A negative best means nothing has been measured yet, and a tie keeps the lower page.
        // With positions 720, 0 and -720 and the content at -400, the gaps are 1120, 400 and 320,
        // so page 2 wins.
        if (best < 0 || distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

// With no pages, page 0 turns both buttons off, since 0 > 0 and 0 < -1 are false. For this to
// happen SetPage and LerpToPage must call it before they return on an empty pager.
void ScrollSnapRect::CheckButtonState(int page) {
    auto apply = [this](engine::Button* button, bool usable) {
        if (!button) return;
        button->SetInteractable(usable);
        if (hideTransitionButton) button->gameObject().SetActive(usable);
    };
    apply(prevButton.Get(), page > 0);
    apply(nextButton.Get(), page < _pageCount - 1);
}

void ScrollSnapRect::InitPageSelection(int pageCount) {
    if (!pageSelectionPrefab || !pageSelectionIcons) return;
    // Negative when there are fewer pages than before: 5 markers and 3 pages give -2, so nothing
    // is added, and markers 3 and 4 are switched off but kept for later.
    const int toAdd = pageCount - static_cast<int>(_pageSelectionImages.size());
    engine::Log::Info(engine::Format("Init page selection: {0}", toAdd));
    for (int i = 0; i < toAdd; ++i)
        _pageSelectionImages.emplace_back(
            engine::Instantiate(*pageSelectionPrefab, pageSelectionIcons.Get()));
    for (int i = 0; i < static_cast<int>(_pageSelectionImages.size()); ++i) {
        engine::Image* marker = _pageSelectionImages[i].Get();
        if (!marker) continue;
        marker->gameObject().SetActive(i < pageCount);
        if (i > 0) marker->SetSprite(unselectedPage);
    }
}

void ScrollSnapRect::SetPageSelection(int page) {
    // Glide calls this on every gliding frame, so the sprites are touched only when the page
    // changes. The index is -1 before the first selection, which mark skips.
    if (!_showPageSelection || page == _previousPageSelectionIndex) return;
    auto mark = [this](int index, const std::shared_ptr<engine::Sprite>& sprite) {
        if (index < 0 || index >= static_cast<int>(_pageSelectionImages.size()) ||
            !_pageSelectionImages[index])
            return;
        _pageSelectionImages[index]->SetSprite(sprite);
        _pageSelectionImages[index]->SetNativeSize();
    };
    mark(_previousPageSelectionIndex, unselectedPage);
    mark(page, selectedPage);
    _previousPageSelectionIndex = page;
}

void ScrollSnapRect::OnBeginDrag(engine::PointerEventData&) {
    // The glide would otherwise fight the finger. Clearing _dragging makes the first OnDrag record
    // the time and position from which OnEndDrag measures the swipe.
    _lerp = false;
    _dragging = false;
}

void ScrollSnapRect::OnDrag(engine::PointerEventData&) {
    if (!_dragging) {
        _dragging = true;
        _timeStamp = engine::Time::UnscaledTime();
        _startPosition = ContentPosition();
    } else if (_showPageSelection) {
        SetPageSelection(GetNearestPage());
    }
}

void ScrollSnapRect::OnEndDrag(engine::PointerEventData&) {
    const engine::Vector2 position = ContentPosition();
    // Positive means towards a later page on either axis: the content moves left in a row and up
    // in a column.
    const float distance = _horizontal ? _startPosition.x - position.x : position.y - _startPosition.y;
    const float magnitude = std::abs(distance);
    // With the defaults and pages 720 apart, moving the content 150 units left in 0.2 s turns one
    // page, although the old page is still the nearest. A move of 720 or more is left to
    // GetNearestPage, as it may have passed several pages.
    if (engine::Time::UnscaledTime() - _timeStamp < fastSwipeThresholdTime &&
        magnitude > static_cast<float>(fastSwipeThresholdDistance) &&
        magnitude < static_cast<float>(_fastSwipeThresholdMaxLimit)) {
        LerpToPage(distance > 0 ? _currentPage + 1 : _currentPage - 1);
    } else {
        LerpToPage(GetNearestPage());
    }
    _dragging = false;
}

}  // namespace ZemExtension
