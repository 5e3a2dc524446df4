#pragma once
// A place that keeps carried items under a slot transform; the slot follows the character
// model's hand or backpack and may be changed at any time.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class ItemStorageQXNew : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> slot;

    // The slot when set, else this storage's own transform.
    engine::Transform& Slot() const { return slot ? *slot : transform(); }
    bool HasSlot() const { return static_cast<bool>(slot); }

    void SetNewSlot(engine::Transform* newSlot);
    void ClearSlot();
    // Puts the kept items under the current slot again.
    virtual void UpdateSlot() = 0;

    void Fields(engine::FieldVisitor& v) { v.Field("slot", slot); }
};
