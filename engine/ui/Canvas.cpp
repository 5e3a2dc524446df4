/*
 * Joins an enabled canvas to the event system and fits a screen-space root to its view. The event
 * camera supplies the pixel area, or the screen does when there is none; the scaler's factor then
 * turns pixels into canvas units. Fitting happens on enabling and whenever FitToScreen is called,
 * so changed settings take effect at the next fit.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::Awake() {
    gameObject().GetOrAddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    if (EventSystem* events = Engine::FindSystem<EventSystem>()) events->Register(*this);
    FitToScreen();
}

void Canvas::OnDisable() {
    if (EventSystem* events = Engine::FindSystem<EventSystem>()) events->Unregister(*this);
}

bool Canvas::IsRootCanvas() const {
    const Transform* parent = transform().Parent();
    return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

// The walk goes on to the top instead of stopping at the first match, so the highest active canvas
// wins; with none above, the canvas is its own root.
Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform().Parent(); t; t = t->Parent()) {
        if (auto* canvas = t->GetComponent<Canvas>(); canvas && canvas->gameObject().ActiveInHierarchy()) {
            root = canvas;
        }
    }
    return *root;
}

RectTransform& Canvas::Rectangle() const {
    return gameObject().GetOrAddComponent<RectTransform>();
}

Canvas* Canvas::Of(const GameObject& object) {
    return object.GetComponentInParent<Canvas>();
}

Camera* Canvas::WorldCamera() const {
    return worldCamera_.Get();
}
void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
}

Camera* Canvas::EventCamera() const {
    switch (mode_) {
        case Mode::ScreenSpaceOverlay:
            return nullptr;
        case Mode::ScreenSpaceCamera:
            return worldCamera_.Get();
        case Mode::WorldSpace:
            return worldCamera_ ? worldCamera_.Get() : Camera::Main();
    }
    return nullptr;
}

// Asks the root, so a nested canvas's own mode and camera play no part.
Camera* Canvas::EventCameraFor(const GameObject& object) {
    Canvas* canvas = Of(object);
    return canvas ? canvas->RootCanvas().EventCamera() : nullptr;
}

void Canvas::FitToScreen() {
    if (mode_ == Mode::WorldSpace || !IsRootCanvas()) return;
    const Camera* camera = EventCamera();
    const Rect pixels =
        camera ? camera->PixelRect()
               : Rect{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    const float factor = scaler ? scaler->FactorFor(pixels.Size()) : 1.0f;
    Vector3 centre(pixels.Center(), 0);
    Quaternion rotation(1, 0, 0, 0);
    float worldPerUnit = factor;
    if (camera) {
        const Transform& view = camera->transform();
        centre = view.Position() + view.Forward() * planeDistance_;
        rotation = view.Rotation();
        const float viewHeight =
            camera->Orthographic()
                ? 2 * camera->OrthographicSize()
                : 2 * planeDistance_ * std::tan(camera->FieldOfView() * Mathf::Deg2Rad / 2);
        // World size of one canvas unit: a view 10 units high over 1000 pixels at factor 2 gives
        // 0.02, and the rectangle, 500 canvas units high, then spans those 10.
        worldPerUnit = viewHeight / pixels.height * factor;
    }
    RectTransform& rect = Rectangle();
    const Vector2 size = pixels.Size() / factor;
    Transform& own = transform();
    // When the canvas already fits, this skips the writes below and the tree refresh they cause.
    if (factor == scaleFactor_ && rect.SizeDelta() == size && own.Position() == centre &&
        own.Rotation() == rotation && own.LocalScale().x == worldPerUnit) {
        return;
    }
    scaleFactor_ = factor;
    own.SetPositionAndRotation(centre, rotation);
    own.SetLocalScale({worldPerUnit, worldPerUnit, worldPerUnit});
    // With both anchors on one point the size delta is the whole size, and the centred pivot puts
    // the rectangle's middle at the position set above.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);  // refreshes the whole tree
}

}  // namespace engine
