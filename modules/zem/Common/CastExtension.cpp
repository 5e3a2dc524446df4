/*
 * Turns casts described in a transform's local axes into world-space physics queries. Both casts
 * find their start with GetStartPoint, convert the direction, overwrite the one static result and
 * return a reference to it.
 */
#include "modules/zem/Common/CastExtension.h"

#include "engine/physics/PhysicsWorld.h"

namespace ZemExtension::CastExtension {

CastResultData& Result() {
    // Created on first use and kept until the program exits, so a stored reference stays valid but
    // shows the latest cast's values.
    static CastResultData result;
    return result;
}

engine::Vector3 GetStartPoint(const engine::Transform& target, engine::Vector3 offset) {
    // An offset of (0, 1, 2) starts one Up() above and two Forward() ahead, so the start point
    // turns with the transform.
    return target.Position() + target.Right() * offset.x + target.Up() * offset.y +
           target.Forward() * offset.z;
}

CastResultData& RayCast(const engine::Transform& target, engine::Vector3 direction, engine::Vector3 offset,
                        float distance, engine::LayerMask layer) {
    CastResultData& result = Result();
    // Cleared first so that a miss does not leave the previous cast's hit behind.
    result.Hit = {};
    result.IsHit = engine::Engine::System<engine::PhysicsWorld>().Raycast(
        GetStartPoint(target, offset), target.TransformDirection(direction), result.Hit, distance,
        {layer, engine::QueryTriggerInteraction::Ignore});
    return result;
}

CastResultData& SphereCast(const engine::Transform& target, engine::Vector3 direction, engine::Vector3 offset,
                           float radius, float distance, engine::LayerMask layer, bool ignoreTrigger) {
    CastResultData& result = Result();
    // Reset as in RayCast, since either cast may have written it last.
    result.Hit = {};
    const auto triggers =
        ignoreTrigger ? engine::QueryTriggerInteraction::Ignore : engine::QueryTriggerInteraction::UseGlobal;
    result.IsHit = engine::Engine::System<engine::PhysicsWorld>().SphereCast(
        GetStartPoint(target, offset), radius, target.TransformDirection(direction), result.Hit, distance,
        {layer, triggers});
    return result;
}

}  // namespace ZemExtension::CastExtension
