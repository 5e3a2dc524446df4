#pragma once
// Keeps its own rectangle inside the screen's safe area.
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace ZemExtension {

class UpdateCanvasSafeSize : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override { Refresh(); }

    void Refresh();
    engine::Rect GetSafeArea() const;
    void ApplySafeArea(engine::Rect area);

private:
    engine::Ref<engine::RectTransform> Panel;
    engine::Rect LastSafeArea{0, 0, 0, 0};  // pixels
};

}  // namespace ZemExtension
