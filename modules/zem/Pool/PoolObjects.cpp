#include "modules/zem/Pool/PoolObjects.h"

#include "engine/core/Instantiate.h"

namespace ZemExtension {

RecyclableObject& PoolObjects::GetNewObject(const RecyclableObject& prefab) {
    // Only one entry is tried: a destroyed one is dropped and a copy made instead.
    RecyclableObject* obj = Dequeue(prefab.PoolName());
    if (!obj || obj->IsDestroyPending()) {
        obj = engine::Instantiate(prefab);
        obj->poolName = prefab.PoolName();
    }
    obj->gameObject().SetActive(true);
    obj->SetIsInPool(false);
    obj->OnSpawn();
    return *obj;
}

void PoolObjects::Destroy(RecyclableObject& obj) {
    if (obj.IsInPool()) return;
    obj.SetIsInPool(true);
    obj.gameObject().SetActive(false);
    obj.transform().SetParent(&transform(), true);
    Enqueue(obj);
}

RecyclableObject* PoolObjects::Dequeue(const std::string& poolName) {
    auto it = instantiatedObjects.find(poolName);
    if (it == instantiatedObjects.end() || it->second.empty()) return nullptr;
    engine::Ref<RecyclableObject> obj = it->second.front();
    it->second.pop_front();
    return obj.Get();
}

void PoolObjects::Enqueue(RecyclableObject& obj) {
    instantiatedObjects[obj.PoolName()].push_back(&obj);
}

}  // namespace ZemExtension
