#pragma once
// The game's one object pool: a first-in first-out queue of recycled objects per pool name.
// Nothing is destroyed by the pool; it grows to the peak number in use per name.
#include <deque>
#include <map>
#include <set>
#include <string>
#include <typeinfo>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "modules/zem/Extensions/AutoInstantiateSingletonZem.h"
#include "modules/zem/Pool/RecyclableObject.h"

namespace ZemExtension {

class PoolObjects : public AutoInstantiateSingletonZem<PoolObjects> {
public:
    // Each spawn answers an object of the template's own class: templates of different
    // classes that share a pool name share its queue, but each spawn takes only its own.
    template <class T>
    T* Spawn(const T& prefab) {
        return As<T>(GetNewObject(prefab));
    }
    // Under parent when given; the local pose is zeroed either way.
    template <class T>
    T* Spawn(const T& prefab, engine::Transform* parent) {
        RecyclableObject& obj = GetNewObject(prefab);
        if (parent && !parent->IsDestroyPending()) obj.transform().SetParent(parent, true);
        obj.transform().SetLocalPosition(engine::Vec3::zero);
        obj.transform().SetLocalRotation(engine::Quat::identity);
        return As<T>(obj);
    }
    template <class T>
    T* Spawn(const T& prefab, engine::Vector3 position) {
        RecyclableObject& obj = GetNewObject(prefab);
        obj.transform().SetPosition(position);
        return As<T>(obj);
    }
    template <class T>
    T* Spawn(const T& prefab, engine::Vector3 position, engine::Quaternion rotation) {
        RecyclableObject& obj = GetNewObject(prefab);
        obj.transform().SetPosition(position);
        obj.transform().SetRotation(rotation);
        return As<T>(obj);
    }

    // The oldest pooled object of the template's pool and class, else a new copy; active,
    // out of the pool, OnSpawn called, not yet placed.
    RecyclableObject& GetNewObject(const RecyclableObject& prefab);
    // Puts the object back: inactive, under the pool's object, at the end of its queue.
    void Destroy(RecyclableObject& obj);

    // Null when the queue is absent or empty; a destroyed entry comes out as null too.
    RecyclableObject* Dequeue(const std::string& poolName);
    void Enqueue(RecyclableObject& obj);

private:
    // The object was made from or matched to a T template.
    template <class T>
    static T* As(RecyclableObject& obj) {
        return static_cast<T*>(&obj);
    }
    // Takes the oldest entry of the name that is of the class, or the first destroyed entry
    // before it (answering null then); entries of other classes stay where they are.
    RecyclableObject* DequeueOfClass(const std::string& poolName, const std::type_info& type);

    std::map<std::string, std::deque<engine::Ref<RecyclableObject>>, std::less<>> instantiatedObjects;
    std::set<std::string, std::less<>> reportedSharedNames;
};

}  // namespace ZemExtension
