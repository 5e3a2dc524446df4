/*
 * Start subscribes to the button and shows or hides this object by the saved flag. A click then
 * saves the flag before hiding the object, so later starts find it set and keep the hint hidden.
 */
#include "game/core/GamePlay/ClickButtonTutorialNew.h"

#include "engine/core/GameObject.h"
#include "modules/zem/Prefs/PlayerPrefsExtension.h"

void ClickButtonTutorialNew::Start() {
    if (engine::Button* target = button.Get()) target->onClick.Subscribe(*this, [this] { OnButtonClick(); });
    gameObject().SetActive(!IsClicked());
}

bool ClickButtonTutorialNew::IsClicked() const {
    return ZemExtension::PlayerPrefsExtension::GetBool(Key(), false);
}

void ClickButtonTutorialNew::SetIsClicked(bool value) {
    ZemExtension::PlayerPrefsExtension::SetBool(Key(), value);
}

void ClickButtonTutorialNew::OnButtonClick() {
    SetIsClicked(true);
    gameObject().SetActive(false);
}
