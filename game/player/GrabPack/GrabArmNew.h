#pragma once
// One arm of the grab pack: restores and saves its hand, plays the equip animation, fires the
// hand at the crosshair and brings it back. The arm's object is shown only while it has or is
// getting a hand.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/Datas/GrabHandDataQXNew.h"
#include "game/core/Datas/HandSide.h"
#include "game/player/GrabPack/EquipHandAnimationNew.h"
#include "game/player/GrabPack/GrabArmConfigNew.h"
#include "game/player/GrabPack/GrabHandNew.h"
#include "game/player/GrabPack/RobotArmNew.h"

class HandColliderNew;
class PlayerQXNew;

class GrabArmNew : public engine::Behaviour {
public:
    std::shared_ptr<GrabArmConfigNew> configs;
    engine::Ref<engine::Transform> handSlot;  // where the hand rests
    engine::Ref<RobotArmNew> arm;
    engine::Ref<EquipHandAnimationNew> equipAnimation;
    bool isFiring = false;  // the hand is out

    engine::Ref<GrabHandNew> hand;
    engine::Ref<engine::Transform> root;  // parent of a fired hand and of the connection line
    engine::Ref<PlayerQXNew> player;
    HandSide Side = HandSide::Left;

    static constexpr const char* EquipedHandKeyPrefix = "equiped_hand_id_key_";
    std::string EQUIPED_HAND_ID_KEY() const;
    std::string EquipedHandID() const;
    void SetEquipedHandID(const std::string& id) const;

    // Restores the saved hand; an ID that names no grab hand leaves the arm empty, warned.
    void Init();
    void SetHand(const std::shared_ptr<GrabHandDataQXNew>& handData);
    // Saves the choice, then the hand appears once the equip animation has run.
    void NewEquip(const std::shared_ptr<GrabHandDataQXNew>& handData);
    void SpawnHand(const std::shared_ptr<GrabHandDataQXNew>& handData);
    // Also ends a shot in flight: the arm can fire again with its next hand.
    void UnequipHand();

    // Nothing while firing or without a hand.
    void Fire();
    // Without a hand (taken off meanwhile) only ends the shot.
    void ReturnHand();
    // Interactable, holding its required item, of its required hand, and its own condition.
    bool CanInteract(HandColliderNew* collider);

    void Fields(engine::FieldVisitor& v) {
        v.Field("configs", configs);
        v.Field("handSlot", handSlot);
        v.Field("arm", arm);
        v.Field("equipAnimation", equipAnimation);
        v.Field("isFiring", isFiring);
    }

private:
    // Where the shot ended: an accepted target, something else, or nothing.
    struct Shot {
        engine::Ref<HandColliderNew> target;
        engine::Ref<engine::Collider> collider;
        engine::RaycastHit hit;
        bool hasHit = false;
    };
    void OnHandArrived(const Shot& shot);
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) const;
};
