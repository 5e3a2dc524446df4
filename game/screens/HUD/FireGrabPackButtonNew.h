#pragma once
// Binds an on-screen hand button to the player's grab pack: a click fires that side's arm.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "game/core/Datas/HandSide.h"

class FireGrabPackButtonNew : public engine::Behaviour {
public:
    HandSide side = HandSide::Left;

    // Listens to the button on the same object.
    void Start() override;
    // Nothing while there is no player or no arm on that side.
    void Fire() const;

    void Fields(engine::FieldVisitor& v) { v.Field("side", side); }
};
