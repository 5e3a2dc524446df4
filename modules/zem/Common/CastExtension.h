#pragma once
// Ray and sphere casts from a point given relative to a transform. Every cast writes the one
// shared Result and returns it: read IsHit and Hit before the next cast.
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"

namespace ZemExtension {

struct CastResultData {
    engine::RaycastHit Hit;  // its collider is valid for this frame only
    bool IsHit = false;
};

namespace CastExtension {

CastResultData& Result();
// Position + right * offset.x + up * offset.y + forward * offset.z.
engine::Vector3 GetStartPoint(const engine::Transform& target, engine::Vector3 offset);
// direction and offset in the target's local axes; distance in metres; triggers ignored.
CastResultData& RayCast(const engine::Transform& target, engine::Vector3 direction, engine::Vector3 offset,
                        float distance, engine::LayerMask layer);
// Without ignoreTrigger the physics world's global trigger setting applies.
CastResultData& SphereCast(const engine::Transform& target, engine::Vector3 direction, engine::Vector3 offset,
                           float radius, float distance, engine::LayerMask layer, bool ignoreTrigger);

}  // namespace CastExtension
}  // namespace ZemExtension
