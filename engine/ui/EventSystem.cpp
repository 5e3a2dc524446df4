/*
 * Turns the frame's touches or mouse into UI events. Step fits the canvases, gathers one input per
 * pointer and passes each to Process, which casts it against the registered canvases and then runs
 * press, enter and exit, scroll, drag and release in that order. What must last between frames,
 * such as the pressed, dragged and hovered objects, lives in one PointerEventData per id in
 * pointers_. Press records the targets that Drag and Release later act on, and Release clears
 * them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

namespace {

constexpr float kDoubleClickSeconds = 0.3f;

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.emplace_back(&item);
}

template <class T>
void Remove(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r == &item; });
}

}  // namespace

void EventSystem::Register(Canvas& canvas) {
    AddOnce(canvases_, canvas);
}
void EventSystem::Unregister(Canvas& canvas) {
    Remove(canvases_, canvas);
}

// With A then B drawn on a canvas of order 0 and C on one of order 5, the result is C, B, A.
// Canvases of equal order keep the order they registered in.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    struct CanvasHits {
        int sortingOrder;
        size_t first, count;
    };
    std::vector<Graphic*> graphics;
    std::vector<CanvasHits> canvases;
    for (const Ref<Canvas>& ref : canvases_) {
        const Canvas* canvas = ref.Get();
        if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
        const size_t first = graphics.size();
        GraphicRaycaster::Raycast(*canvas, screenPoint, graphics);
        canvases.push_back({canvas->SortingOrder(), first, graphics.size() - first});
    }
    // Higher sorting orders first; within a canvas the last drawn is on top.
    std::stable_sort(canvases.begin(), canvases.end(), [](const CanvasHits& a, const CanvasHits& b) {
        return a.sortingOrder > b.sortingOrder;
    });
    std::vector<RaycastResult> results;
    results.reserve(graphics.size());
    for (const CanvasHits& canvas : canvases) {
        for (size_t i = canvas.count; i > 0; --i) {
            Graphic* graphic = graphics[canvas.first + i - 1];
            results.push_back({Ref<GameObject>(&graphic->gameObject()), screenPoint, canvas.sortingOrder,
                               static_cast<int>(i)});
        }
    }
    return results;
}

// A finger's entry is erased when it lifts, so the answer for it is then false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = FindPointer(pointerId);
    return data && data->pointerCurrentRaycast.IsValid();
}

void EventSystem::Step(FrameStage) {
    // Loops over a copy, so a canvas registering or leaving during a fit cannot invalidate the
    // iteration.
    for (const Ref<Canvas>& canvas : std::vector<Ref<Canvas>>(canvases_)) {
        if (canvas) canvas->FitToScreen();
    }
    std::vector<PointerInput> inputs;
    for (const Touch& touch : Input::Touches()) {
        inputs.push_back({touch.fingerId,
                          touch.position,
                          touch.phase == TouchPhase::Began,
                          touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled,
                          {0, 0}});
    }
    // With fingers down the mouse is their echo; it is read only when no finger is.
    if (inputs.empty() && Engine::FindSystem<Input>()) {
        const Vector3 mouse = Input::MousePosition();
        inputs.push_back({PointerEventData::kMouseId,
                          {mouse.x, mouse.y},
                          Input::GetMouseButtonDown(0),
                          Input::GetMouseButtonUp(0),
                          Input::MouseScrollDelta()});
    }
    for (const PointerInput& input : inputs)
        Process(input);
}

void EventSystem::Process(const PointerInput& input) {
    // Looked up before Pointer adds an entry: a new pointer must report no movement instead of a
    // jump from its default position.
    const bool known = FindPointer(input.id) != nullptr;
    PointerEventData& data = Pointer(input.id);
    data.delta = known ? input.position - data.position : Vector2(0, 0);
    data.position = input.position;
    const std::vector<RaycastResult> results = RaycastAll(input.position);
    data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();

    // Press runs before enter and exit, so handlers of those already see the new press.
    if (input.pressed) Press(data, hit);
    MoveEnter(data, hit);
    // Stored even when zero, so an earlier wheel step does not linger in the data.
    data.scrollDelta = input.scroll;
    if (input.scroll != Vector2(0, 0)) {
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(data); });
    }
    // Drag comes before release, so a pointer that moved far enough and lifted in the same frame
    // still begins and ends its drag.
    Drag(data);
    if (input.released) {
        Release(data, hit);
        if (input.id != PointerEventData::kMouseId) {
            // The finger is gone: leave what it was over and forget it.
            MoveEnter(data, nullptr);
            std::erase_if(pointers_, [&](const PointerEventData& p) { return p.pointerId == input.id; });
        }
    }
}

void EventSystem::Press(PointerEventData& data, GameObject* hit) {
    data.eligibleForClick = true;
    data.delta = {0, 0};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles clicks but not presses still becomes the press target, or Release
    // could not click it.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);

    const float now = static_cast<float>(Engine::Current().TimeData().unscaledTime);
    const bool repeat = pressed && data.pointerPress == pressed && now - data.clickTime < kDoubleClickSeconds;
    data.clickCount = repeat ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.pointerPress = pressed;

    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    // Sent after the threshold flag is reset, so a handler can clear it and have this drag begin
    // without the distance.
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.Get(),
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* target = data.pointerDrag.Get();
    if (!target) return;
    if (!data.dragging) {
        const Vector2 moved = data.position - data.pressPosition;
        // Squares avoid a root: with a threshold of 10, a move of (6, 8) gives 100 and starts the
        // drag, while (6, 7) gives 85 and does not.
        const bool far = glm::dot(moved, moved) >= dragThreshold_ * dragThreshold_;
        if (data.useDragThreshold && !far) return;
        ExecuteEvents::Execute<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after the begin event, so its handlers still see dragging as false.
        data.dragging = true;
        // A drag of something else cancels the press (a list scrolled from one of its buttons).
        if (GameObject* pressed = data.pointerPress.Get(); pressed && pressed != target) {
            ExecuteEvents::Execute<IPointerUpHandler>(pressed,
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            // Cleared so Release sends this object neither a click nor a second pointer up.
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
        }
    }
    if (data.IsPointerMoving()) {
        // Read from the Ref again, as a begin handler may have destroyed or replaced the target.
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(),
                                             [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::Release(PointerEventData& data, GameObject* hit) {
    GameObject* pressed = data.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The click needs the release to land on the object that took the press, or on something below
    // it with no nearer click handler.
    if (pressed && data.eligibleForClick &&
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit) == pressed) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    // With the drag target gone, a mouse that moves on with no button down starts nothing.
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
}

// Moving from one child of a panel to its sibling exits the first child and enters the second; the
// panel contains both, so it hears nothing. A null hit exits the whole chain.
void EventSystem::MoveEnter(PointerEventData& data, GameObject* hit) {
    GameObject* old = data.pointerEnter.Get();
    if (old == hit) return;
    auto under = [](GameObject* object, Transform& t) { return object && object->transform().IsChildOf(t); };
    for (Transform* t = old ? &old->transform() : nullptr; t; t = t->Parent()) {
        if (under(hit, *t)) break;
        ExecuteEvents::Execute<IPointerExitHandler>(&t->gameObject(),
                                                    [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    // Changed between the two walks: exit handlers see the old object here, enter handlers the new
    // one.
    data.pointerEnter = hit;
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->Parent()) {
        if (under(old, *t)) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(
            &t->gameObject(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

PointerEventData& EventSystem::Pointer(int id) {
    for (PointerEventData& data : pointers_) {
        if (data.pointerId == id) return data;
    }
    // Growing the list can move its entries, so a reference returned earlier must not be used
    // after a new id is added.
    pointers_.emplace_back();
    pointers_.back().pointerId = id;
    return pointers_.back();
}

const PointerEventData* EventSystem::FindPointer(int id) const {
    for (const PointerEventData& data : pointers_) {
        if (data.pointerId == id) return &data;
    }
    return nullptr;
}

}  // namespace engine
