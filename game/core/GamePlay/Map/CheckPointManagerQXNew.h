#pragma once
// The loaded world's rooms in order, registered with the gameplay manager when it starts. For
// now the lookups that placing the player needs; every lookup falls back to the first room.
#include <memory>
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

    // The last room whose flag is set, else the first.
    CheckPointQXNew& GetCurrentRoom() const;
    // The room of the same ID, else the first.
    CheckPointQXNew& GetRoom(const RoomDataQXNew& data) const;
    // "room_id": the current room's ID.
    engine::AnalyticsParameter CurrentRoomParameter() const;

    void Fields(engine::FieldVisitor& v) { v.Field("rooms", rooms); }

private:
    CheckPointQXNew& First() const;
};
