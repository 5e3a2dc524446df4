#pragma once
// Beside the player's capsule and motor: forwards the engine's trigger enter and exit callbacks
// to the enter, exit and stay interfaces on the volume's object, and calls the stay volumes at
// the stay gate's rate while their collider is on.
//
// It keeps the volumes it entered and forwards at most one exit per enter, whichever road the
// exit comes by: the engine's callback, or the exits it sends itself when the motor is about
// to teleport or switch off the capsule (the engine then drops the capsule's contacts without
// telling it, and enters again at the new place).
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "game/player/Character/PlayerTriggerData.h"
#include "game/player/SimpleCharacterController/SimpleCharacterControllerNew.h"
#include "modules/zem/Common/DelayCaller.h"

class PlayerQXNew;

class PlayerTriggerManagerQXNew : public engine::Behaviour {
public:
    engine::Ref<PlayerQXNew> player;
    ZemExtension::DelayCaller stayCaller;
    engine::Ref<engine::CharacterController> controller;
    engine::Ref<SCharacter::SimpleCharacterControllerNew> playerMover;

    void Fields(engine::FieldVisitor& v) {
        v.Field("player", player);
        v.Field("stayCaller", stayCaller);
        v.Field("controller", controller);
        v.Field("playerMover", playerMover);
    }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Exits every volume the capsule overlaps, then every other volume still entered.
    void CheckExitTrigger();
    // First half of a move that keeps the volumes overlapped both here and at newPosition:
    // exits the others and remembers those.
    void CheckExitTrigger(engine::Vector3 newPosition);
    // Second half, after the move: exits the remembered volumes left behind, enters the new ones.
    void CheckEnterTrigger();
    // Forgets the stay volumes without exit calls; run when a new world has loaded.
    void Clear() { stayingTriggers.clear(); }

    const std::map<int, PlayerTriggerData>& StayingTriggers() const { return stayingTriggers; }

private:
    void EnterTrigger(engine::Collider& other);
    void ExitTrigger(engine::Collider& other);
    // The trigger volumes the capsule overlaps, placed at position, in the query's order.
    std::vector<engine::Ref<engine::Collider>> Overlapse(engine::Vector3 position) const;
    std::vector<engine::Ref<engine::Collider>> Overlapse() const;
    bool IsEntered(const engine::Collider& other) const;

    // Keyed by the instance id of the volume collider's object: one entry per object.
    std::map<int, PlayerTriggerData> stayingTriggers;
    std::vector<engine::Ref<engine::Collider>> tempOverlape;
    std::vector<engine::Ref<engine::Collider>> entered_;
    std::vector<int> stayKeys_;  // the stay pass's snapshot: a call may change the set
};
