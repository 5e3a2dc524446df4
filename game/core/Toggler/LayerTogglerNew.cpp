/*
 * Opening and closing swap only the layer, not the active state.
 */
#include "game/core/Toggler/LayerTogglerNew.h"

#include "engine/core/GameObject.h"

void LayerTogglerNew::SetState(bool isOpen) {
    gameObject().SetLayer(isOpen ? onLayer : offLayer);
}
