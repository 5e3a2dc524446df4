#pragma once
// The player's grab pack: a left and a right arm. Init must run once at the player's set-up,
// before any shot: it gives the arms their sides, the player and the parent of fired hands,
// and restores the saved hands.
#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/Datas/GrabHandDataQXNew.h"
#include "game/core/Datas/HandSide.h"
#include "game/player/GrabPack/GrabArmNew.h"

class PlayerQXNew;

class GrabPackNew : public engine::Behaviour {
public:
    engine::Ref<GrabArmNew> leftArm;
    engine::Ref<GrabArmNew> rightArm;
    std::shared_ptr<GrabHandDataQXNew> leftData;  // authored, not consulted
    std::shared_ptr<GrabHandDataQXNew> rightData;

    // The left arm, then the right; a missing arm reads null.
    std::array<GrabArmNew*, 2> Arms() const { return {leftArm.Get(), rightArm.Get()}; }
    // Some arm carries a hand.
    bool HasHand() const;

    void Init(PlayerQXNew& player, engine::Transform& root);
    // The arm of the hand's side equips it.
    void Equip(const std::shared_ptr<GrabHandDataQXNew>& handData);
    GrabArmNew* GetArm(HandSide side) const {
        return side == HandSide::Left ? leftArm.Get() : rightArm.Get();
    }
    // Both hands off; their saved IDs stay.
    void UnEquipAll();

    void Update() override;

    void Fields(engine::FieldVisitor& v) {
        v.Field("leftArm", leftArm);
        v.Field("rightArm", rightArm);
        v.Field("leftData", leftData);
        v.Field("rightData", rightData);
    }
};
