/*
 * Copies a pose between the three fields and a transform's local values, so the pose is relative
 * to the transform's parent.
 */
#include "game/core/Toggler/TransformConfigs.h"

void TransformConfigs::PasteValueTo(engine::Transform& transform) const {
    transform.SetLocalPosition(Position);
    transform.SetLocalEulerAngles(Angle);
    transform.SetLocalScale(Scale);
}

void TransformConfigs::CopyValueFrom(const engine::Transform& transform) {
    Position = transform.LocalPosition();
    Angle = transform.LocalEulerAngles();
    Scale = transform.LocalScale();
}
