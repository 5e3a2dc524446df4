/*
 * Keeps a world's unlock flag in the player prefs and picks which of its rooms to use. IsUnlocked
 * and SetIsUnlocked share one key built from the world's ID, and Unlock uses both before reaching
 * the first room. Room lookups end in GetStage, which supplies the fallback to the first room.
 */
#include "game/core/Datas/WorldDataQXNew.h"

#include "modules/zem/Prefs/PlayerPrefsExtension.h"

namespace Prefs = ZemExtension::PlayerPrefsExtension;

// Once a value is saved it wins over DefaultUnlock, so changing the default later has no effect on
// a player who has one.
bool WorldDataQXNew::IsUnlocked() const {
    return Prefs::GetBool(UNLOCK_KEY(), DefaultUnlock);
}

void WorldDataQXNew::SetIsUnlocked(bool value) {
    Prefs::SetBool(UNLOCK_KEY(), value);
}

void WorldDataQXNew::Unlock() {
    // This also returns for a world that is open through DefaultUnlock, in which case nothing is
    // saved and the first room is not reached from here.
    if (IsUnlocked()) return;
    SetIsUnlocked(true);
    if (!Datas.empty() && Datas.front()) Datas.front()->Reach();
}

std::shared_ptr<RoomDataQXNew> WorldDataQXNew::GetLastUnlockedRoom() const {
    return GetStage(GetLastUnlockedRoomIndex());
}

// Scans from the end, so gaps do not matter: with rooms 0, 1 and 3 unlocked the result is 3. Null
// entries are passed over.
int WorldDataQXNew::GetLastUnlockedRoomIndex() const {
    for (int i = static_cast<int>(Datas.size()) - 1; i >= 0; --i) {
        if (Datas[i] && Datas[i]->IsUnlocked()) return i;
    }
    // An empty list gives 0 too, which GetStage then turns into null.
    return 0;
}

// With 3 rooms, the indices -1 and 3 both give room 0. The empty check must come first because
// front() on an empty vector is undefined.
std::shared_ptr<RoomDataQXNew> WorldDataQXNew::GetStage(int stageIndex) const {
    if (Datas.empty()) return nullptr;
    if (stageIndex < 0 || stageIndex >= static_cast<int>(Datas.size())) return Datas.front();
    return Datas[stageIndex];
}

// Null entries are skipped in each of the four lists, so one unassigned slot does not stop the
// rest from being reset.
void WorldDataQXNew::ResetData() {
    for (const auto& room : Datas) {
        if (room) room->ResetData();
    }
    for (const auto& creator : ItemCreators) {
        if (creator) creator->ResetData();
    }
    for (const auto& interact : SaveDatas) {
        if (interact) interact->ResetData();
    }
    for (const auto& obstacle : Obstacles) {
        if (obstacle) obstacle->ResetData();
    }
}

void WorldDataQXNew::Fields(engine::FieldVisitor& v) {
    // Datas is inherited and not listed below, so the rooms are left to this base call.
    ListBaseData::Fields(v);
    v.Field("Items", Items);
    v.Field("ItemCreators", ItemCreators);
    v.Field("SaveDatas", SaveDatas);
    v.Field("Obstacles", Obstacles);
    v.Field("LevelUnlock", LevelUnlock);
    v.Field("DefaultUnlock", DefaultUnlock);
}

// A world without rooms is reported because GetStage would have no first room to fall back to.
void WorldDataQXNew::CheckFields(engine::FieldErrors& errors) const {
    if (Datas.empty()) errors.Error("Datas", "holds no room; a world needs at least one");
}
