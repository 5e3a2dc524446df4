#pragma once
// Base of every pooled object: taken by PoolObjects::Spawn, given back by Recycle.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"

namespace ZemExtension {

class RecyclableObject : public engine::Behaviour {
public:
    bool isAutoRecycle = false;  // recycle itself timeAutoRecycle seconds after each spawn
    bool unscaledTime = false;   // that delay runs in real time, also while paused
    float timeAutoRecycle = 0;   // seconds
    std::string poolName;        // empty: the object's own name

    bool IsInPool() const { return isInPool; }
    void SetIsInPool(bool value) { isInPool = value; }
    const std::string& PoolName() const;
    void SetPoolName(std::string name) { poolName = std::move(name); }

    // Back into the pool, then OnRecycled; nothing when already pooled.
    void Recycle();

    // Right after the object is taken, before it is placed. The base starts the timed recycle.
    virtual void OnSpawn();
    virtual void OnRecycled() {}

    void Fields(engine::FieldVisitor& v) {
        v.Field("isAutoRecycle", isAutoRecycle);
        v.Field("unscaledTime", unscaledTime);
        v.Field("timeAutoRecycle", timeAutoRecycle);
        v.Field("poolName", poolName);
    }

private:
    engine::Routine AutoRecycle();

    bool isInPool = false;
};

}  // namespace ZemExtension
