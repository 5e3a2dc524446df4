/*
 * Swaps hats through the object pool: the slot and the prefab are both checked before the worn hat
 * is recycled, so a failed change leaves it on.
 */
#include "game/player/Character/HatManagerQXNew.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "modules/zem/Pool/PoolObjects.h"

void HatManagerQXNew::ChangeHat(const HatDataQXNew& hat) {
    const auto index = static_cast<size_t>(hat.Slot);
    // Slots missing from the list and empty entries both end up as null and take the same warning
    // path.
    engine::Transform* slot = index < slots.size() ? slots[index].Get() : nullptr;
    if (!slot) {
        engine::Log::Warning(DebugName() + ": no slot " + std::to_string(index) + " for hat " + hat.ID);
        return;
    }
    auto* prefab =
        hat.ModelPrefab ? hat.ModelPrefab->Root().GetComponent<ZemExtension::RecyclableObject>() : nullptr;
    if (!prefab) {
        engine::Log::Warning(hat.ID + ": field \"ModelPrefab\": not a pooled object");
        return;
    }
    if (currentHat) currentHat->Recycle();
    ZemExtension::RecyclableObject* spawned = ZemExtension::PoolObjects::Ins()->Spawn(*prefab, slot);
    spawned->transform().SetLocalScale(engine::Vec3::one);
    currentHat = spawned;
}
