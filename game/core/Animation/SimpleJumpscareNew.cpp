/*
 * Spawns a pooled object, either at start or on the player's entry, plays the animation and
 * recycles the object when that finishes.
 */
#include "game/core/Animation/SimpleJumpscareNew.h"

#include "engine/physics/Collider.h"
#include "modules/zem/Pool/PoolObjects.h"

void SimpleJumpscareNew::Start() {
    if (!prepare) return;
    Spawn();
    if (auto* animation = singleAnimation.Get()) animation->Stop();
}

void SimpleJumpscareNew::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) OnPlayerEnter(other.transform());
}

void SimpleJumpscareNew::OnPlayerEnter(const engine::Transform& player) {
    // The player's position in this object's own space: z = 2 is in front and goes on, z = -1 or 0
    // is refused. A refusal leaves isDone unset, so a later entry from the front still counts.
    if (isDone || transform().InverseTransformPoint(player.Position()).z <= 0) return;
    isDone = true;
    if (!prepare) Spawn();
    auto* animation = singleAnimation.Get();
    if (!animation) return;
    // Holds a Ref instead of this, as the component may be gone by the time the animation ends.
    animation->Play([self = engine::Ref<SimpleJumpscareNew>(*this)] {
        if (!self) return;
        if (auto* scare = self->jumpscareObject.Get()) scare->Recycle();
    });
}

void SimpleJumpscareNew::Spawn() {
    const auto* prefab = mainPrefab.Get();
    if (!prefab) return;
    ZemExtension::RecyclableObject* scare = ZemExtension::PoolObjects::Ins()->Spawn(*prefab, main.Get());
    engine::Transform& t = scare->transform();
    // Local values, so the object takes main's place, whatever transform it brought from the pool.
    t.SetLocalScale({1, 1, 1});
    t.SetLocalEulerAngles({0, 0, 0});
    t.SetLocalPosition({0, 0, 0});
    jumpscareObject = scare;
}
