#pragma once
// The one hit-effect component other code talks to: fans each request out to the renderer
// effectors of a character or object, in list order.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "game/core/GamePlay/Attackable/RendererEffectorNew.h"

class EffectorControllerNew : public engine::Behaviour {
public:
    std::vector<engine::Ref<RendererEffectorNew>> effects;  // one per renderer

    // The colour of the next blinks, until set again.
    void SetHightlightColor(engine::Color colour);
    void Highlight();
    void Dissolve();
    void ResetEffect();

    void Fields(engine::FieldVisitor& v) { v.Field("effects", effects); }

private:
    template <class F>
    void ForEachEffect(F&& apply);
};
