#pragma once
// The loaded world's checkpoints from the first room to the last. When it starts it registers
// with the gameplay manager as the world's room manager; each room reached opens the gates of
// all earlier rooms again. Every lookup falls back to the first checkpoint, so the list needs at
// least one: a manager without checkpoints is an error naming its scene and never registers.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/services/AnalyticsService.h"
#include "game/core/GamePlay/Map/CheckPointQXNew.h"

class CheckPointManagerQXNew : public engine::Behaviour {
public:
    std::vector<engine::Ref<CheckPointQXNew>> rooms;  // first to last; at least one

    void Start() override;

    // The last reached room, else the first.
    CheckPointQXNew& GetCurrentRoom() const;
    // Scanning back from the last room, the first locked one right after a reached one; else
    // the first room.
    CheckPointQXNew& GetNextRoom() const;
    CheckPointQXNew& GetLastRoom() const;
    bool IsLastRoom(const RoomDataQXNew& data) const;
    // The room of the same ID, else the first.
    CheckPointQXNew& GetRoom(const RoomDataQXNew& data) const;
    CheckPointQXNew& FindRoom(std::string_view id) const;
    std::vector<std::shared_ptr<RoomDataQXNew>> GetAllRoomData() const;
    // "room_id": the current room's ID.
    engine::AnalyticsParameter CurrentRoomParameter() const;

    void Fields(engine::FieldVisitor& v) { v.Field("rooms", rooms); }

private:
    // Opens the gates before the reached room's; all of them when it is not in the list.
    void OnReachRoom(const std::shared_ptr<RoomDataQXNew>& roomData);
    // Every lookup's fallback; an engine error, naming the scene, for an empty list.
    CheckPointQXNew& First() const;
    std::string SceneName() const;
};
