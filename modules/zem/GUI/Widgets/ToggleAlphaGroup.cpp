/*
 * Polls the keyboard each frame and sets the alpha of the CanvasGroup found at Start; without that
 * component Update does nothing.
 */
#include "modules/zem/GUI/Widgets/ToggleAlphaGroup.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace ZemExtension {

void ToggleAlphaGroup::Start() {
    canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
}

void ToggleAlphaGroup::Update() {
    // U may be held for any time; the digit counts only in the frame it goes down.
    if (!canvasGroup || !engine::Input::GetKey(engine::KeyCode::U)) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha1)) canvasGroup->SetAlpha(0);
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha2)) canvasGroup->SetAlpha(1);
}

}  // namespace ZemExtension
