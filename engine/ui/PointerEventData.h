#pragma once
// One pointer (a finger or the mouse) as the event system tracks it, handed to every
// pointer and drag handler. Positions in screen pixels from the bottom-left corner.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace engine {

class EventSystem;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector2 screenPosition{0, 0};
    int sortingOrder = 0;  // the canvas's
    int depth = 0;         // draw order within the canvas; higher is on top

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

class PointerEventData {
public:
    // The mouse's id; fingers use their finger ids (0 and up).
    static constexpr int kMouseId = -1;

    PointerEventData() = default;
    // A fresh record for code that ends a press by hand (nothing pressed, nothing dragged).
    explicit PointerEventData(const EventSystem*) {}

    int pointerId = kMouseId;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};  // since the pointer's last frame
    Vector2 pressPosition{0, 0};
    Vector2 scrollDelta{0, 0};  // wheel steps this frame
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;  // the object that took the press
    Ref<GameObject> pointerDrag;   // the object that takes the drag
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;  // a drag begins after the threshold distance
    int clickCount = 0;
    float clickTime = 0;  // real seconds

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine
