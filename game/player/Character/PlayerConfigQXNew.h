#pragma once
// The player's movement settings. Landing speeds are fall speeds, so negative.
#include "engine/core/Layers.h"
#include "engine/data/DataAsset.h"
#include "game/player/Character/DoRopeConfigs.h"

class PlayerConfigQXNew : public engine::DataAsset {
public:
    float HardLandingVelocity = 0;    // at or below: a hard landing
    float NormalLandingVelocity = 0;  // at or below: the landing animation
    float JumpForce = 0;
    float HighJumpForce = 0;         // kept with the asset; nothing reads it
    float FlyVelocityLerpSpeed = 0;  // smoothing of the flight speed, per second
    float BaseFlyVelocity = 0;       // vertical speed while up or down is held
    float ClimbLadderSpeed = 5;
    float VehicleBoostSpeed = 5;  // added while a vehicle is carried
    float BaseMoveSpeed = 5;
    float BoostSpeedValue = 10;  // added while sped up
    float CrouchSpeedPercent = 0;
    float CastDeadGroundDistance = 0;
    float SpeedUpAnimatorSpeed = 0;
    DoRopeConfigs Rope;
    engine::LayerMask DeadGroundLayer = engine::LayerMask::None();

    void Fields(engine::FieldVisitor& v) override {
        v.Field("HardLandingVelocity", HardLandingVelocity);
        v.Field("NormalLandingVelocity", NormalLandingVelocity);
        v.Field("JumpForce", JumpForce);
        v.Field("HighJumpForce", HighJumpForce);
        v.Field("FlyVelocityLerpSpeed", FlyVelocityLerpSpeed);
        v.Field("BaseFlyVelocity", BaseFlyVelocity);
        v.Field("ClimbLadderSpeed", ClimbLadderSpeed);
        v.Field("VehicleBoostSpeed", VehicleBoostSpeed);
        v.Field("BaseMoveSpeed", BaseMoveSpeed);
        v.Field("BoostSpeedValue", BoostSpeedValue);
        v.Field("CrouchSpeedPercent", CrouchSpeedPercent);
        v.Field("CastDeadGroundDistance", CastDeadGroundDistance);
        v.Field("SpeedUpAnimatorSpeed", SpeedUpAnimatorSpeed);
        v.Field("Rope", Rope);
        int mask = static_cast<int>(DeadGroundLayer.value);
        v.Field("DeadGroundLayer", mask);
        DeadGroundLayer.value = static_cast<uint32_t>(mask);
    }
};
