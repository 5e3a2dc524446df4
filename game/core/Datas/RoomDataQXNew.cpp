/*
 * Reaches a room by unlocking its world before itself, and visits the room's fields after those of
 * its base. The early return keeps a repeated call from touching the world again.
 */
#include "game/core/Datas/RoomDataQXNew.h"

#include "game/core/Datas/WorldDataQXNew.h"

void RoomDataQXNew::Reach() {
    if (IsUnlocked()) return;
    if (World) World->Unlock();
    Unlock();
}

void RoomDataQXNew::Fields(engine::FieldVisitor& v) {
    LockedFeatureData::Fields(v);
    v.Field("World", World);
    v.Field("ScenePosition", ScenePosition);
    v.Field("SceneEulerAngles", SceneEulerAngles);
    v.Field("ShowSpeedBooster", ShowSpeedBooster);
}
