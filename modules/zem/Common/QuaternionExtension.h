#pragma once
#include "engine/core/Quaternion.h"

namespace ZemExtension::QuaternionExtension {

// Normalised linear interpolation, t clamped to [0, 1].
inline engine::Quaternion Lerp(engine::Quaternion quaternion, engine::Quaternion target, float t) {
    return engine::Quat::Lerp(quaternion, target, t);
}

}  // namespace ZemExtension::QuaternionExtension
