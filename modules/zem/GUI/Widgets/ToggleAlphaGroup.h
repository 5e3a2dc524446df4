#pragma once
// A debug key: hold U and press 1 to hide the canvas group, 2 to show it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace ZemExtension {

class ToggleAlphaGroup : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::CanvasGroup> canvasGroup;
};

}  // namespace ZemExtension
