#include "game/core/GamePlay/Attackable/EffectorControllerNew.h"

template <class F>
void EffectorControllerNew::ForEachEffect(F&& apply) {
    // A renderer of an old skin may be gone already; the others still show the effect.
    for (const engine::Ref<RendererEffectorNew>& effect : effects) {
        if (RendererEffectorNew* live = effect.Get()) apply(*live);
    }
}

void EffectorControllerNew::SetHightlightColor(engine::Color colour) {
    ForEachEffect([colour](RendererEffectorNew& effect) { effect.SetHighlightColor(colour); });
}

void EffectorControllerNew::Highlight() {
    ForEachEffect([](RendererEffectorNew& effect) { effect.Highlight(); });
}

void EffectorControllerNew::Dissolve() {
    ForEachEffect([](RendererEffectorNew& effect) { effect.Dissolve(); });
}

void EffectorControllerNew::ResetEffect() {
    ForEachEffect([](RendererEffectorNew& effect) { effect.ResetDefault(); });
}
