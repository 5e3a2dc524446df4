#pragma once
// The root of a UI tree. A screen-space root canvas covers the screen: its rectangle is the
// screen size divided by the scale factor. An overlay's Transform sits at the screen's centre
// scaled by that factor, so world positions below it are screen pixels; a camera canvas
// stands plane-distance in front of its camera, filling the view (an overlay without a
// camera). A world-space canvas keeps the Transform and size it is given and is hit through
// its camera (the main camera when none is set). Needs an EventSystem installed.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class RectTransform;

class Canvas final : public Behaviour {
public:
    enum class Mode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    Canvas() = default;
    Canvas(const Canvas&) = default;

    Mode RenderMode() const { return mode_; }
    void SetRenderMode(Mode mode) { mode_ = mode; }
    // Higher orders draw on top and are hit first.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Screen pixels per canvas unit (from a CanvasScaler beside it; 1 without one).
    float ScaleFactor() const { return scaleFactor_; }
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    // World units from a camera canvas's camera to its plane (> near clip plane).
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
    // The camera that turns screen points into this canvas's space; null for overlays.
    Camera* EventCamera() const;
    // The event camera of the root canvas an object is drawn on (null without one).
    static Camera* EventCameraFor(const GameObject& object);

    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    RectTransform& Rectangle() const;
    // The canvas an object is drawn on: the nearest active one at or above it.
    static Canvas* Of(const GameObject& object);

    // Fits a screen-space root canvas to the screen when the screen or the scale changed.
    void FitToScreen();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Fields(FieldVisitor& v) {
        v.Field("renderMode", mode_);
        v.Field("sortingOrder", sortingOrder_);
    }

private:
    Mode mode_ = Mode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
    float planeDistance_ = 100;
    Ref<Camera> worldCamera_;
};

}  // namespace engine
