#pragma once
// A room's checkpoint: its room asset and where the player starts in it. For now only what
// the room manager answers with; reaching the room comes with the full checkpoint.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/Datas/RoomDataQXNew.h"

class CheckPointQXNew : public engine::Behaviour {
public:
    std::shared_ptr<RoomDataQXNew> Data;
    engine::Ref<engine::Transform> StartPoint;  // position and facing

    void Fields(engine::FieldVisitor& v) {
        v.Field("Data", Data);
        v.Field("StartPoint", StartPoint);
    }
};
