#pragma once
// The player's two grab arms. For now only whether a hand is on, so that a restart can take
// both off.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"

class GrabPackNew : public engine::Behaviour {
public:
    bool HasHand = true;  // some arm carries a hand

    void UnEquipAll() { HasHand = false; }

    void Fields(engine::FieldVisitor& v) { v.Field("HasHand", HasHand); }
};
