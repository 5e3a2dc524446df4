#include "game/screens/ReviveGUIQXNew.h"

#include "game/core/Managers/GameplayManagerQXNew.h"

void ReviveGUIQXNew::Deny() {
    Close();
    GameplayManagerQXNew::Ins()->ReviveNew();
}
