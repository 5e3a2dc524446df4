/*
 * Keeps the defeated flag in the preferences under the boss's ID; an unsaved boss counts as
 * undefeated.
 */
#include "game/core/Datas/BossDataQXNew.h"

#include "modules/zem/Prefs/PlayerPrefsExtension.h"

bool BossDataQXNew::IsDefeated() const {
    return ZemExtension::PlayerPrefsExtension::GetBool(DefeatedKey(), false);
}

void BossDataQXNew::SetIsDefeated(bool value) {
    ZemExtension::PlayerPrefsExtension::SetBool(DefeatedKey(), value);
}
