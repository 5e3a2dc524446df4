/*
 * Swaps the shared material; without a renderer it does nothing.
 */
#include "game/core/Toggler/MaterialTogglerNew.h"

void MaterialTogglerNew::SetState(bool isOpen) {
    if (engine::Renderer* renderer = _renderer.Get())
        renderer->SetSharedMaterial(isOpen ? onMaterial : offMaterial);
}
