/*
 * Keeps the used flag in the preferences under the interactable's ID; one never saved reads as
 * unused, the same answer as after ResetData.
 */
#include "game/core/Datas/InteractDataQXNew.h"

#include "modules/zem/Prefs/PlayerPrefsExtension.h"

bool InteractDataQXNew::IsInteracted() const {
    return ZemExtension::PlayerPrefsExtension::GetBool(InteractedKey(), false);
}

void InteractDataQXNew::SetIsInteracted(bool value) {
    ZemExtension::PlayerPrefsExtension::SetBool(InteractedKey(), value);
}

void InteractDataQXNew::ResetData() {
    SetIsInteracted(false);
}
