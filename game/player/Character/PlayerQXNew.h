#pragma once
// The one player. For now the parts and switches that the course of play and the world loader
// use: activation, life, the death event, the teleport and the revive; input, actions and
// damage come with the full player.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/GamePlay/BigMoneyNew.h"
#include "game/player/Character/CharacterGraphicQXNew.h"
#include "game/player/GrabPack/GrabPackNew.h"
#include "game/player/SimpleCharacterController/SimpleCharacterControllerNew.h"

class PlayerQXNew : public engine::Behaviour {
public:
    engine::Ref<CharacterGraphicQXNew> graphic;
    engine::Ref<SCharacter::SimpleCharacterControllerNew> mover;
    engine::Ref<GrabPackNew> grabPack;

    bool IsActivated = false;  // movement and actions allowed
    bool IsAlive = true;
    bool IsSpeedUp = false;
    bool isCrouching = false;
    bool DoubleJumpOn = false;
    bool IsShielded = false;

    engine::Event<bool> OnDie;      // whether a revive is offered
    engine::Event<float> OnLanded;  // the fall speed
    // Asked by the HUD's button: flips auto-attack and answers the new state.
    inline static std::function<bool()> OnAutoAttack;
    static engine::Event<>& OnDead();

    // On a flying vehicle (the jetpack).
    bool IsFlying() const { return graphic && graphic->HasVehicle() && graphic->CurrentVehicle()->IsFly; }
    bool IsGrounded() const { return (mover && mover->isGrounded()) || IsFlying(); }

    // (maximum health, damage) of a new level, and at start.
    static engine::Event<const BigMoneyNew&, const BigMoneyNew&>& OnChangeStats();
    static engine::Event<bool>& OnBoostEXP();  // the experience boost starts or ends
    static engine::Event<>& OnMove();
    static engine::Event<>& OnHitTrapGround();
    static engine::Event<bool>& OnBoostDamage();
    static engine::Event<bool>& OnBoostSpeed();
    static engine::Event<bool>& OnBoostDefense();

    // Places the player at the point's position and facing through the motor.
    void SetPosition(const engine::Transform& point, bool refocus);
    void ReviveNew() { IsAlive = true; }
    // Re-reads what the player keeps from saved data; nothing is kept yet.
    void UpdateData() {}
    // Only the switches for now; the shield model and the faster motor come with the full player.
    void ToggleShield(bool on) { IsShielded = on; }
    void SetSpeedUp(bool on) { IsSpeedUp = on; }

    void Fields(engine::FieldVisitor& v) {
        v.Field("graphic", graphic);
        v.Field("mover", mover);
        v.Field("grabPack", grabPack);
    }
};
