#pragma once
// A chest: used, it opens all its lid togglers at once and releases its contents when the
// last one reports open. A chest whose use was saved starts open with its contents released,
// so what was not taken yet can still be taken.
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "game/core/GamePlay/Map/ChestItemQXNew.h"
#include "game/core/GamePlay/Map/InteractableObjectQXNew.h"
#include "game/core/Toggler/TogglerNew.h"

class ChestQXNew : public InteractableObjectQXNew {
public:
    std::vector<engine::Ref<TogglerNew>> toggles;
    std::vector<engine::Ref<ChestItemQXNew>> insideItems;

    void BeInteract(PlayerQXNew& player) override;
    void Init(bool startState) override;

    void Fields(engine::FieldVisitor& v) {
        InteractableObjectQXNew::Fields(v);
        v.Field("toggles", toggles);
        v.Field("insideItems", insideItems);
    }

private:
    void ReleaseItems();
};
