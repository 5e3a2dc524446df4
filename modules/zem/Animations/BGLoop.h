#pragma once
// Scrolls its UI rectangle down by its own height, over and over, on real time.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"

namespace ZemExtension {

class BGLoop : public engine::Behaviour {
public:
    float timeMove = 10;  // seconds per pass

    void Start() override;

    void Fields(engine::FieldVisitor& v) { v.Field("timeMove", timeMove); }
};

}  // namespace ZemExtension
