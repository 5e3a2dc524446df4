#pragma once
// A pickup that gives the player a new grab hand, shown only while that hand is locked.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "game/core/Datas/GrabHandDataQXNew.h"
#include "game/core/GamePlay/Map/IPlayerEnterTriggerQXNew.h"

class CollectGrabHandNew : public engine::Behaviour, public IPlayerEnterTriggerQXNew {
public:
    std::shared_ptr<GrabHandDataQXNew> handData;

    void Start() override;
    // Equips the hand on its side and unlocks it for good.
    void OnPlayerEnter(PlayerQXNew& player) override;

    void Fields(engine::FieldVisitor& v) { v.Field("handData", handData); }
};
