/*
 * Works out where play resumes from the unlock flags, scanning the worlds from the last backwards
 * and then asking the one found for its room. FindWorld goes the other way, from a room ID to the
 * world that holds it, and PlayingWorld combines the two. The selected world ID is only stored
 * here and steers none of these queries.
 */
#include "game/core/Datas/ListWorldDataQXNew.h"

#include "engine/data/Prefs.h"

std::shared_ptr<WorldDataQXNew> ListWorldDataQXNew::GetLastUnlockedWorld() const {
    for (auto world = Datas.rbegin(); world != Datas.rend(); ++world) {
        if (*world && (*world)->IsUnlocked()) return *world;
    }
    return First();
}

std::shared_ptr<RoomDataQXNew> ListWorldDataQXNew::GetLastUnlockedRoom() const {
    auto world = GetLastUnlockedWorld();
    return world ? world->GetLastUnlockedRoom() : nullptr;
}

int ListWorldDataQXNew::GetLastUnlockedStageIndex() const {
    auto world = GetLastUnlockedWorld();
    // An index of 0 stands both for the first room and for having no world at all.
    return world ? world->GetLastUnlockedRoomIndex() : 0;
}

std::shared_ptr<WorldDataQXNew> ListWorldDataQXNew::FindWorld(std::string_view roomID) const {
    for (const auto& world : Datas) {
        if (world && world->Has(roomID)) return world;
    }
    return First();
}

std::shared_ptr<WorldDataQXNew> ListWorldDataQXNew::PlayingWorld() const {
    auto room = GetLastUnlockedRoom();
    // The world is looked up again from the room's ID, so if two worlds list the same room, the
    // earlier one is returned.
    return room ? FindWorld(room->ID) : First();
}

std::shared_ptr<RoomDataQXNew> ListWorldDataQXNew::FirstLand() const {
    auto world = First();
    return world ? world->GetStage(0) : nullptr;
}

std::vector<std::shared_ptr<RoomDataQXNew>> ListWorldDataQXNew::AllRooms() const {
    std::vector<std::shared_ptr<RoomDataQXNew>> rooms;
    for (const auto& world : Datas) {
        if (!world) continue;
        for (const auto& room : world->Datas) {
            if (room) rooms.push_back(room);
        }
    }
    return rooms;
}

void ListWorldDataQXNew::CheckUnlockRoom() {
    // The flag carries over from world to world, so an unlocked room in a later world also opens
    // the locked rooms of earlier ones. With A locked, B unlocked and C locked, the backward walk
    // passes over C, sets the flag at B and reaches A.
    bool reachedLater = false;
    for (auto world = Datas.rbegin(); world != Datas.rend(); ++world) {
        if (!*world) continue;
        for (auto entry = (*world)->Datas.rbegin(); entry != (*world)->Datas.rend(); ++entry) {
            const std::shared_ptr<RoomDataQXNew>& room = *entry;
            if (!room) continue;
            if (room->IsUnlocked())
                reachedLater = true;
            else if (reachedLater)
                room->Reach();
        }
    }
}

std::string ListWorldDataQXNew::SelectedWorldID() const {
    return engine::Prefs::GetString(SelectedWorldKey);
}

void ListWorldDataQXNew::SetSelectedWorldID(std::string_view id) {
    engine::Prefs::SetString(SelectedWorldKey, id);
}

void ListWorldDataQXNew::CheckFields(engine::FieldErrors& errors) const {
    if (Datas.empty()) errors.Error("Datas", "holds no world; the game needs at least one");
}
