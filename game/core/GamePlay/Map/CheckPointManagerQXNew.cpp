/*
 * Answers which room is current, next or last by walking an ordered list of checkpoints and asking
 * each whether it has been reached. No progress is stored here: each answer is worked out from the
 * rooms' saved state at the time of the call. A checkpoint's reach event comes back to this
 * object, which then opens the gates before it.
 */
#include "game/core/GamePlay/Map/CheckPointManagerQXNew.h"

#include "engine/core/EngineError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/Managers/GameplayManagerQXNew.h"

void CheckPointManagerQXNew::Start() {
    if (rooms.empty()) {
        engine::Log::Error("CheckPointManagerQXNew in scene \"" + SceneName() +
                           "\" has no checkpoints: the world has no room manager");
        return;
    }
    // Registration and subscription both come after the empty check, so a manager without rooms
    // takes part in neither.
    if (auto* gameplay = GameplayManagerQXNew::Ins()) gameplay->InitMap(*this);
    CheckPointQXNew::OnReachRoom().Subscribe(
        *this, [this](const std::shared_ptr<RoomDataQXNew>& roomData) { OnReachRoom(roomData); });
}

void CheckPointManagerQXNew::OnReachRoom(const std::shared_ptr<RoomDataQXNew>& roomData) {
    for (const engine::Ref<CheckPointQXNew>& room : rooms) {
        // Stops at the reached room without opening it, since the checkpoint opens its own gate
        // before raising the event. Reaching the third room opens the first and second.
        if (room->IsMine(roomData->ID)) return;
        room->Open();
    }
}

CheckPointQXNew& CheckPointManagerQXNew::GetCurrentRoom() const {
    // Walks from the back, so a gap does not matter: with rooms 1, 2 and 4 reached, the answer is
    // room 4.
    for (auto room = rooms.rbegin(); room != rooms.rend(); ++room) {
        if ((*room)->IsReached()) return **room;
    }
    return First();
}

CheckPointQXNew& CheckPointManagerQXNew::GetNextRoom() const {
    // The test compares before it decrements, so i runs from the last index down to 1 and i - 1
    // stays valid. With five rooms and indexes 0, 1 and 3 reached, index 4 is returned, not the
    // gap at 2. If all are reached, the first room is the answer.
    for (size_t i = rooms.size(); i-- > 1;) {
        if (!rooms[i]->IsReached() && rooms[i - 1]->IsReached()) return *rooms[i];
    }
    return First();
}

CheckPointQXNew& CheckPointManagerQXNew::GetLastRoom() const {
    // For an empty list First throws, so back() is not called on an empty vector.
    return rooms.empty() ? First() : *rooms.back();
}

bool CheckPointManagerQXNew::IsLastRoom(const RoomDataQXNew& data) const {
    return GetLastRoom().IsMine(data);
}

CheckPointQXNew& CheckPointManagerQXNew::GetRoom(const RoomDataQXNew& data) const {
    return FindRoom(data.ID);
}

CheckPointQXNew& CheckPointManagerQXNew::FindRoom(std::string_view id) const {
    for (const engine::Ref<CheckPointQXNew>& room : rooms) {
        // The first match wins when IDs repeat. An unknown ID gives the first room, so callers
        // cannot tell it from a real match.
        if (room->IsMine(id)) return *room;
    }
    return First();
}

std::vector<std::shared_ptr<RoomDataQXNew>> CheckPointManagerQXNew::GetAllRoomData() const {
    std::vector<std::shared_ptr<RoomDataQXNew>> data;
    // Keeps the order of the list, with a null entry for a checkpoint that has no room asset.
    for (const engine::Ref<CheckPointQXNew>& room : rooms)
        data.push_back(room->Data);
    return data;
}

engine::AnalyticsParameter CheckPointManagerQXNew::CurrentRoomParameter() const {
    const CheckPointQXNew& room = GetCurrentRoom();
    // A room without an asset is reported with an empty ID.
    return {"room_id", room.Data ? room.Data->ID : std::string()};
}

CheckPointQXNew& CheckPointManagerQXNew::First() const {
    if (rooms.empty())
        throw engine::EngineError("CheckPointManagerQXNew in scene \"" + SceneName() +
                                  "\" has no checkpoints");
    return *rooms.front();
}

std::string CheckPointManagerQXNew::SceneName() const {
    const engine::Scene* scene = gameObject().GetScene();
    return scene ? scene->Name() : std::string("(no scene)");
}
