/*
 * Checks the object's current state first, so a repeated request does nothing.
 */
#include "game/player/Input/GameObjectActivatorNew.h"

#include "engine/core/GameObject.h"

void GameObjectActivatorNew::Activate(bool isActive) {
    if (gameObject().ActiveSelf() != isActive) gameObject().SetActive(isActive);
}
