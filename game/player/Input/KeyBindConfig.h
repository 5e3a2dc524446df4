#pragma once
// One bound action: a main key, and keys that must all be held with it.
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/input/KeyCode.h"

struct KeyBindConfig {
    std::string ID;  // one of the InputKeyBind names
    engine::KeyCode KeyBind = engine::KeyCode::None;
    std::vector<engine::KeyCode> CombinationKeys;  // empty for a single key

    void Fields(engine::FieldVisitor& v) {
        v.Field("ID", ID);
        v.Field("KeyBind", KeyBind);
        v.Field("CombinationKeys", CombinationKeys);
    }
};
