#pragma once
// Clips the objects below it to its rectangle: outside it nothing is drawn or hit.
#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Vector.h"

namespace engine {

class Camera;

class Mask final : public Component {
public:
    Mask() = default;
    Mask(const Mask&) = default;

    // Whether the mask's own graphic is drawn too (it always clips).
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

    bool Contains(Vector2 screenPoint, const Camera* camera) const;

    void Fields(FieldVisitor& v) { v.Field("showMaskGraphic", showMaskGraphic_); }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
