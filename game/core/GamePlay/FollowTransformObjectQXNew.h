/*
 * Takes over the position alone; this object keeps its own rotation and scale.
 */
#pragma once
// Stays on another object's position every frame.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class FollowTransformObjectQXNew : public engine::Behaviour {
public:
    // While empty, this object stays where it is.
    engine::Ref<engine::Transform> followTransform;

    void Update() override;

    void Fields(engine::FieldVisitor& v) { v.Field("followTransform", followTransform); }
};
