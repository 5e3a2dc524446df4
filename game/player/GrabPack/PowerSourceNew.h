#pragma once
// A socket for a carried battery: a hand holding the required item leaves it here, and the
// socket stays powered for good, telling what waits on it.
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "game/player/GrabPack/HandColliderNew.h"
#include "game/player/Item/ItemHolderQXNew.h"

class PowerSourceNew : public HandColliderNew {
public:
    engine::Ref<ItemHolderQXNew> itemHolder;  // the socket
    bool isActivated = false;

    engine::Event<> OnActivate;

    bool CanInteract(GrabArmNew& arm) override;
    engine::Routine IEOnInteract(GrabArmNew& arm, engine::RaycastHit hit) override;
    void OnFinishInteraction(GrabArmNew& arm) override;

    void Fields(engine::FieldVisitor& v) {
        HandColliderNew::Fields(v);
        v.Field("itemHolder", itemHolder);
        v.Field("isActivated", isActivated);
    }
};
