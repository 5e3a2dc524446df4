/*
 * Places the landing point just off the face that was hit, then pushes the box once towards the
 * arm's hand slot.
 */
#include "game/player/GrabPack/PullableBoxNew.h"

#include <algorithm>

#include "engine/core/Quaternion.h"
#include "game/player/GrabPack/GrabArmNew.h"

engine::Vector3 PullableBoxNew::ToHandSlot(const GrabArmNew& arm) const {
    return arm.handSlot->Position() - transform().Position();
}

void PullableBoxNew::Prepare(GrabArmNew& arm, const engine::RaycastHit& hit) {
    actionPoint->SetPosition(hit.point + HandOffset * engine::Vec3::Normalized(ToHandSlot(arm)));
    actionPoint->SetRotation(engine::Quat::LookRotation(-hit.normal));
}

engine::Routine PullableBoxNew::IEOnInteract(GrabArmNew& arm, engine::RaycastHit /*hit*/) {
    const engine::Vector3 toSlot = ToHandSlot(arm);
    // With force 1 and limits 0 and 10, a slot 4 units away gives an impulse of 4, and one 25 away
    // gives 10.
    const float size = std::clamp(engine::Vec3::Magnitude(toSlot) * force, minForce, maxForce);
    rb->AddForce(engine::Vec3::Normalized(toSlot) * size, engine::ForceMode::Impulse);
    co_await engine::NextFrame{};
}
