#pragma once
// Limits of the camera's angle about the X axis, in degrees.
#include "engine/core/FieldVisitor.h"

struct CameraRotatorConfig {
    float MinAngleX = 0;
    float MaxAngleX = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("MinAngleX", MinAngleX);
        v.Field("MaxAngleX", MaxAngleX);
    }
};
