#pragma once
// Pointer events for the UI, at the frame's UI stage: each finger (by finger id) and the
// mouse (PointerEventData::kMouseId) is cast against the graphics of the canvases
// (higher sorting order first, then draw order) and its press, release, click, enter,
// exit and drag events go to the nearest handling object at or above the hit. Root
// canvases are fitted to the screen first. Reads the pointers from Input.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;

class EventSystem final : public EngineSystem {
public:
    static constexpr FrameStage kStages[] = {FrameStage::UIEvents};

    // Screen pixels a pressed pointer moves before a drag begins.
    float PixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // Every graphic hit at the point, top first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // Whether this pointer was over a UI graphic at this frame's UI stage.
    bool IsPointerOverGameObject(int pointerId = PointerEventData::kMouseId) const;

    // Canvases add themselves while enabled.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    void Step(FrameStage stage) override;

private:
    struct PointerInput {
        int id;
        Vector2 position;
        bool pressed, released;
        Vector2 scroll;
    };

    void Process(const PointerInput& input);
    void Press(PointerEventData& data, GameObject* hit);
    void Drag(PointerEventData& data);
    void Release(PointerEventData& data, GameObject* hit);
    static void MoveEnter(PointerEventData& data, GameObject* hit);
    PointerEventData& Pointer(int id);
    const PointerEventData* FindPointer(int id) const;

    std::vector<Ref<Canvas>> canvases_;
    std::vector<PointerEventData> pointers_;
    float dragThreshold_ = 10;
};

}  // namespace engine
