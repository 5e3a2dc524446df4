#pragma once
// Settings of the ledge climb: where the two downward probes look, what counts as a ledge top,
// and where the climb starts and ends.
#include "engine/core/FieldVisitor.h"
#include "engine/core/Layers.h"
#include "engine/core/Vector.h"

namespace SCharacter {

struct ClimbConfig {
    engine::LayerMask Layer = engine::LayerMask::None();  // climbable ledges; also what must be free on top
    float RaycastHeight = 2;                              // probe centre above the motor's position
    float RaycastZ = 0.3f;                                // probe centre in front of the capsule surface
    float RaycastDistance = 0;                            // length of each probe
    float RaycastRadius = 0;                              // radius of each probe
    float HandDistance = 0;                               // sideways distance of each probe from the centre
    engine::Vector3 BeginOffset{0, 0,
                                0};  // z: distance from the ledge where the climb starts; y: how far below
    float TargetOffset = 0;          // how far past the ledge point the climb ends
    float TimeDo = 0;                // seconds of the climb's second stage
    float AngleThreshold = 40;       // degrees from up below which a probe hit is a ledge top

    void Fields(engine::FieldVisitor& v) {
        int mask = static_cast<int>(Layer.value);
        v.Field("Layer", mask);
        Layer.value = static_cast<uint32_t>(mask);
        v.Field("RaycastHeight", RaycastHeight);
        v.Field("RaycastZ", RaycastZ);
        v.Field("RaycastDistance", RaycastDistance);
        v.Field("RaycastRadius", RaycastRadius);
        v.Field("HandDistance", HandDistance);
        v.Field("BeginOffset", BeginOffset);
        v.Field("TargetOffset", TargetOffset);
        v.Field("TimeDo", TimeDo);
        v.Field("AngleThreshold", AngleThreshold);
    }
};

}  // namespace SCharacter
