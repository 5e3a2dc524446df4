#pragma once
// Uses a level interactable from afar, as the player's action would; may ask for a charged
// hand and spend the charge.
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "game/core/GamePlay/Map/InteractableObjectQXNew.h"
#include "game/player/GrabPack/HandColliderNew.h"

class InteractableColliderNew : public HandColliderNew {
public:
    engine::Ref<InteractableObjectQXNew> interactableObject;
    bool requireElectric = false;

    bool CanInteract(GrabArmNew& arm) override;
    engine::Routine IEOnInteract(GrabArmNew& arm, engine::RaycastHit hit) override;

    void Fields(engine::FieldVisitor& v) {
        HandColliderNew::Fields(v);
        v.Field("interactableObject", interactableObject);
        v.Field("requireElectric", requireElectric);
    }
};
