/*
 * Hands the base close to ShowInter as a callback; the Ref lets that callback skip a screen
 * destroyed in the meantime.
 */
#include "game/screens/CheckPointGUIQXNew.h"

#include "engine/core/Ref.h"
#include "game/core/Managers/DataManagerQXNew.h"
#include "game/core/Managers/GameplayManagerQXNew.h"

void CheckPointGUIQXNew::Close() {
    engine::Ref<CheckPointGUIQXNew> self(this);
    GameplayManagerQXNew::Ins()->ShowInter("next_" + DataManagerQXNew::Ins()->CurrentViewName(), [self] {
        if (self) self.Get()->BasePauseGUI::Close();
    });
}
