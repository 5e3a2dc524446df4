#pragma once
// The player's body and camera settings for one view.
#include "engine/core/FieldVisitor.h"
#include "engine/core/Vector.h"

struct ViewConfigs {
    float PlayerRadius = 0;                // the motor's capsule radius
    float CameraDistance = 0;              // the camera's follow distance
    engine::Vector3 CFTLocalPosition;      // the camera follow target's
    engine::Vector3 GraphicLocalPosition;  // the body graphic's

    void Fields(engine::FieldVisitor& v) {
        v.Field("PlayerRadius", PlayerRadius);
        v.Field("CameraDistance", CameraDistance);
        v.Field("CFTLocalPosition", CFTLocalPosition);
        v.Field("GraphicLocalPosition", GraphicLocalPosition);
    }
};
