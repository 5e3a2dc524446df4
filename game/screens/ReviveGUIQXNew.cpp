/*
 * Closes the offer, revives the player, then resets the level's experience if a level exists and
 * the remote flag is set.
 */
#include "game/screens/ReviveGUIQXNew.h"

#include "game/core/GamePlay/LevelNew.h"
#include "game/core/Managers/AppRemoteDatasQXNew.h"
#include "game/core/Managers/GameplayManagerQXNew.h"

void ReviveGUIQXNew::Deny() {
    Close();
    GameplayManagerQXNew::Ins()->ReviveNew();
    if (LevelNew* level = LevelNew::Ins(); level && AppRemoteDatasQXNew::Ins()->IsResetExpOnDie)
        level->ResetCurrentExp();
}
