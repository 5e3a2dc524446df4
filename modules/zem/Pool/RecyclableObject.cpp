#include "modules/zem/Pool/RecyclableObject.h"

#include "engine/core/GameObject.h"
#include "modules/zem/Pool/PoolObjects.h"

namespace ZemExtension {

const std::string& RecyclableObject::PoolName() const {
    return poolName.empty() ? gameObject().Name() : poolName;
}

void RecyclableObject::Recycle() {
    if (isInPool) return;
    PoolObjects::Ins()->Destroy(*this);
    OnRecycled();
}

void RecyclableObject::OnSpawn() {
    // Runs on this object, so an earlier recycle (which deactivates it) stops it.
    if (isAutoRecycle) StartRoutine(AutoRecycle());
}

engine::Routine RecyclableObject::AutoRecycle() {
    if (unscaledTime)
        co_await engine::WaitForSecondsRealtime{timeAutoRecycle};
    else
        co_await engine::WaitForSeconds{timeAutoRecycle};
    Recycle();
}

}  // namespace ZemExtension
