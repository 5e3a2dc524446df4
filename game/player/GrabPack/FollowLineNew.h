#pragma once
// The pooled connection line between a grab hand and its arm: stretched between its two
// points after every frame.
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "modules/zem/Pool/RecyclableObject.h"

class FollowLineNew : public ZemExtension::RecyclableObject {
public:
    engine::Ref<engine::Transform> pointA;
    engine::Ref<engine::Transform> pointB;

    void Connect(engine::Transform& anchorA, engine::Transform& anchorB);

    void LateUpdate() override;

    void Fields(engine::FieldVisitor& v) {
        RecyclableObject::Fields(v);
        v.Field("pointA", pointA);
        v.Field("pointB", pointB);
    }
};
