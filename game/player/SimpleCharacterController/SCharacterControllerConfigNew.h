#pragma once
// The character motor's authored settings. The numbers start unset (NaN) so that one left out
// of the asset is reported by IsValid rather than read as 0.
#include <limits>

#include "engine/data/DataAsset.h"
#include "game/player/SimpleCharacterController/ClimbConfig.h"
#include "modules/zem/Common/CastConfig.h"

namespace SCharacter {

class SCharacterControllerConfigNew : public engine::DataAsset {
public:
    static constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();

    bool CanClimb = false;  // carried by the asset; the motor's own CanClimb decides
    bool OnlyClimbWhileFalling = false;
    bool CanClimbLadder = false;
    float Gravity = kUnset;             // units per second squared, > 0
    float MinFallVelocity = kUnset;     // terminal vertical velocity, < 0
    float EdgeFallFactor = kUnset;      // strength of the push off an edge
    float NoSlipDistance = kUnset;      // centre-to-ground distance without an edge push
    float EnvReduceSpeed = kUnset;      // decay of environment pushes, per second
    float ClimbLadderUpSpeed = kUnset;  // ladder speed per unit of move input
    SCharacter::ClimbConfig ClimbConfig;
    ZemExtension::CastConfig LadderCast;
    ZemExtension::CastConfig GroundCast;  // its start offset is not used

    void Fields(engine::FieldVisitor& v) override {
        v.Field("CanClimb", CanClimb);
        v.Field("OnlyClimbWhileFalling", OnlyClimbWhileFalling);
        v.Field("CanClimbLadder", CanClimbLadder);
        v.Field("Gravity", Gravity);
        v.Field("MinFallVelocity", MinFallVelocity);
        v.Field("EdgeFallFactor", EdgeFallFactor);
        v.Field("NoSlipDistance", NoSlipDistance);
        v.Field("EnvReduceSpeed", EnvReduceSpeed);
        v.Field("ClimbLadderUpSpeed", ClimbLadderUpSpeed);
        v.Field("ClimbConfig", ClimbConfig);
        v.Field("LadderCast", LadderCast);
        v.Field("GroundCast", GroundCast);
    }

    // Logs an error naming the asset and the field for each number left out or out of range.
    bool IsValid() const;
};

}  // namespace SCharacter
