#include "game/core/GamePlay/Map/CheckPointManagerQXNew.h"

#include <stdexcept>

#include "game/core/Managers/GameplayManagerQXNew.h"

void CheckPointManagerQXNew::Start() {
    GameplayManagerQXNew::Ins()->InitMap(*this);
}

CheckPointQXNew& CheckPointManagerQXNew::GetCurrentRoom() const {
    for (auto room = rooms.rbegin(); room != rooms.rend(); ++room) {
        if ((*room)->Data->IsUnlocked()) return **room;
    }
    return First();
}

CheckPointQXNew& CheckPointManagerQXNew::GetRoom(const RoomDataQXNew& data) const {
    for (const auto& room : rooms) {
        if (room->Data->ID == data.ID) return *room;
    }
    return First();
}

engine::AnalyticsParameter CheckPointManagerQXNew::CurrentRoomParameter() const {
    return {"room_id", GetCurrentRoom().Data->ID};
}

CheckPointQXNew& CheckPointManagerQXNew::First() const {
    if (rooms.empty()) throw std::logic_error("CheckPointManagerQXNew: no rooms");
    return *rooms.front();
}
