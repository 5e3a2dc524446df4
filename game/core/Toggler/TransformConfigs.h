#pragma once
// A local pose: position, Euler angles in degrees and scale.
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

struct TransformConfigs {
    engine::Vector3 Position{0, 0, 0};
    engine::Vector3 Angle{0, 0, 0};  // degrees
    engine::Vector3 Scale{1, 1, 1};

    // Position, then angles, then scale.
    void PasteValueTo(engine::Transform& transform) const;
    // The transform's local pose into the three fields (an authoring aid).
    void CopyValueFrom(const engine::Transform& transform);

    void Fields(engine::FieldVisitor& v) {
        v.Field("Position", Position);
        v.Field("Angle", Angle);
        v.Field("Scale", Scale);
    }
};
