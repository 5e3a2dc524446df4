/*
 * Activates the item at start when it is set to need no chest.
 */
#include "game/core/GamePlay/Map/ChestItemQXNew.h"

void ChestItemQXNew::Start() {
    if (autoActivate) Activate();
}
