#pragma once
// Something drawn on a canvas: a colour, a tint set by controls, and whether pointers hit
// it. Drawn and hit in hierarchy order: later siblings and children are on top.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Vector.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    void Fields(FieldVisitor& v) {
        v.Field("color", color_);
        v.Field("raycastTarget", raycastTarget_);
    }

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // A control's state colour (pressed, disabled...), multiplied into the drawn colour.
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // Colour x tint x the canvas groups' alpha: what the backend draws.
    Color DrawnColor() const;
    RectTransform& Rectangle() const;
    Canvas* GetCanvas() const;

    // Whether a pointer at this screen point hits this graphic (seen through the camera, none
    // for overlays): inside its rectangle and every mask above it, and let through by every
    // raycast filter on and above it.
    bool Raycast(Vector2 screenPoint, const Camera* camera) const;

    void Awake() override;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
