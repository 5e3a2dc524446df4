/*
 * Places the line midway between its two points, turns it along them and stretches it to their
 * distance, as long as both points exist; otherwise the last pose stays.
 */
#include "game/player/GrabPack/FollowLineNew.h"

#include "engine/core/Quaternion.h"

void FollowLineNew::Connect(engine::Transform& anchorA, engine::Transform& anchorB) {
    pointA = anchorA;
    pointB = anchorB;
}

void FollowLineNew::LateUpdate() {
    const engine::Transform* a = pointA.Get();
    const engine::Transform* b = pointB.Get();
    if (!a || !b) return;
    const engine::Vector3 from = a->Position();
    const engine::Vector3 to = b->Position();
    transform().SetPosition((from + to) * 0.5f);
    // The line's length runs along its local z.
    if (to != from) transform().SetRotation(engine::Quat::LookRotation(to - from, engine::Vec3::up));
    // Only z is rewritten, so the authored thickness in x and y survives. Points at z 0 and z 4
    // give a centre at z 2 and a z scale of 4.
    const engine::Vector3 scale = transform().LocalScale();
    transform().SetLocalScale({scale.x, scale.y, engine::Vec3::Distance(from, to)});
}
