#pragma once
// Something inside a chest: inert until the chest releases it, or from the start when it
// activates itself. Subclasses act only once activated.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"

class ChestItemQXNew : public engine::Behaviour {
public:
    bool autoActivate = false;  // active without a chest
    bool isActivated = false;

    void Activate() { isActivated = true; }

    void Start() override;

    void Fields(engine::FieldVisitor& v) {
        v.Field("autoActivate", autoActivate);
        v.Field("isActivated", isActivated);
    }
};
