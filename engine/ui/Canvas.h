#pragma once
// The root of a UI tree. A screen-space root canvas covers the screen: its rectangle is the
// screen size divided by the scale factor, and its Transform sits at the screen's centre
// scaled by that factor, so world positions below it are screen pixels. A world-space
// canvas keeps the Transform and size it is given. Needs an EventSystem installed.
#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

class Canvas final : public Behaviour {
public:
    // Screen-space camera canvases are laid out like overlays: the plane fills the view.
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

private:
    Mode mode_ = Mode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
};

}  // namespace engine
