#pragma once
// Wears one pooled hat on a model, in the slot its data names.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/Datas/HatDataQXNew.h"
#include "modules/zem/Pool/RecyclableObject.h"

class HatManagerQXNew : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> slots;  // indexed by HatSlot

    ZemExtension::RecyclableObject* CurrentHat() const { return currentHat.Get(); }

    // A hat without a slot on this model, or without a pooled model, is warned and changes nothing.
    void ChangeHat(const HatDataQXNew& hat);

    void Fields(engine::FieldVisitor& v) { v.Field("slots", slots); }

private:
    engine::Ref<ZemExtension::RecyclableObject> currentHat;
};
