/*
 * Hands out and takes back pooled objects through one queue per pool name. GetNewObject takes a
 * match from the queue or copies the prefab, then readies the object; Destroy does the reverse and
 * ends in Enqueue. The in-pool flag keeps an object from being queued twice.
 */
#include "modules/zem/Pool/PoolObjects.h"

#include "engine/core/Format.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"

namespace ZemExtension {

RecyclableObject& PoolObjects::GetNewObject(const RecyclableObject& prefab) {
    // Only one entry is tried: a destroyed one is dropped and a copy made instead.
    RecyclableObject* obj = DequeueOfClass(prefab.PoolName(), typeid(prefab));
    if (!obj || obj->IsDestroyPending()) {
        obj = engine::Instantiate(prefab);
        // The copy keeps the prefab's pool name, so it returns to the queue this prefab is served
        // from whatever the copy itself is called.
        obj->poolName = prefab.PoolName();
    }
    // Activated before OnSpawn, which may start a routine on the object.
    obj->gameObject().SetActive(true);
    obj->SetIsInPool(false);
    obj->OnSpawn();
    return *obj;
}

void PoolObjects::Destroy(RecyclableObject& obj) {
    if (obj.IsInPool()) return;
    // Set before deactivation, because an OnDisable that calls Recycle again must find the object
    // already pooled.
    obj.SetIsInPool(true);
    obj.gameObject().SetActive(false);
    obj.transform().SetParent(&transform(), true);
    Enqueue(obj);
}

RecyclableObject* PoolObjects::Dequeue(const std::string& poolName) {
    auto it = instantiatedObjects.find(poolName);
    if (it == instantiatedObjects.end() || it->second.empty()) return nullptr;
    // Copied before pop_front, which ends the life of the queue's own entry.
    engine::Ref<RecyclableObject> obj = it->second.front();
    it->second.pop_front();
    return obj.Get();
}

RecyclableObject* PoolObjects::DequeueOfClass(const std::string& poolName, const std::type_info& type) {
    auto it = instantiatedObjects.find(poolName);
    if (it == instantiatedObjects.end()) return nullptr;
    auto& queue = it->second;
    for (auto entry = queue.begin(); entry != queue.end(); ++entry) {
        RecyclableObject* obj = entry->Get();
        // The exact class is compared, so a derived class does not match either; the cast in As
        // relies on this. For a queue of a live B, a destroyed entry and an A, a request for A
        // skips B, removes the destroyed entry and returns null, leaving A for the next request.
        if (obj && !obj->IsDestroyPending() && typeid(*obj) != type) {
            if (reportedSharedNames.insert(poolName).second)
                engine::Log::Error(
                    engine::Format("Pool name '{0}' is shared by templates of different classes", poolName));
            continue;
        }
        queue.erase(entry);
        return obj;
    }
    return nullptr;
}

void PoolObjects::Enqueue(RecyclableObject& obj) {
    instantiatedObjects[obj.PoolName()].push_back(&obj);
}

}  // namespace ZemExtension
