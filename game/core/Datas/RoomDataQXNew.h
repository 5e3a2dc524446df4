#pragma once
// One checkpoint stage of a world. A room is reached when its unlock flag is true.
#include <memory>
#include <string>

#include "engine/core/Vector.h"
#include "modules/zem/Datas/LockedFeatureData.h"

class WorldDataQXNew;

class RoomDataQXNew : public ZemExtension::LockedFeatureData {
public:
    std::shared_ptr<WorldDataQXNew> World;  // the world that holds the room
    engine::Vector3 ScenePosition;
    engine::Vector3 SceneEulerAngles;  // degrees
    bool ShowSpeedBooster = false;

    // Unlocks the world first (which reaches its first room), then this room with its
    // OnUnlocked event; nothing at all when the room is already reached.
    void Reach();

    std::string ResourcePath() const { return "Rooms/" + Name; }

    void Fields(engine::FieldVisitor& v) override;
};
