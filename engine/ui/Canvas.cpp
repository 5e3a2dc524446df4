#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

void Canvas::Awake() {
    gameObject().GetOrAddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    if (EventSystem* events = EventSystem::Current())
        events->Register(*this);
    FitToScreen();
}

void Canvas::OnDisable() {
    if (EventSystem* events = EventSystem::Current())
        events->Unregister(*this);
}

bool Canvas::IsRootCanvas() const {
    const Transform* parent = transform().Parent();
    return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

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

void Canvas::FitToScreen() {
    if (mode_ == Mode::WorldSpace || !IsRootCanvas())
        return;
    const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    const float factor = scaler ? scaler->FactorFor(screen) : 1.0f;
    RectTransform& rect = Rectangle();
    const Vector2 size = screen / factor;
    const Vector3 centre(screen / 2.0f, 0);
    Transform& own = transform();
    if (factor == scaleFactor_ && rect.SizeDelta() == size && own.Position() == centre)
        return;
    scaleFactor_ = factor;
    own.SetPosition(centre);
    own.SetLocalScale({factor, factor, factor});
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);  // refreshes the whole tree
}

}  // namespace engine
