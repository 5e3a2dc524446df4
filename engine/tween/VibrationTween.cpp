/*
 * Gives the offsets of two vibrations as functions of progress. A punch is worked out afresh from
 * a fading sine, while a shake draws its keys once in the constructor and then only blends between
 * them.
 */
#include "engine/tween/VibrationTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"

namespace engine {

PunchMotion::PunchMotion(Vector3 punch, int vibrato, float elasticity)
    : punch(punch),
      swings(static_cast<float>(std::max(vibrato, 1))),
      elasticity(Mathf::Clamp01(elasticity)) {}

Vector3 PunchMotion::operator()(float t) const {
    // The factor 1 - t fades the swing to zero at the end. With one swing and elasticity 0.5, t =
    // 0.25 gives 0.75 and t = 0.75 gives -0.25, halved to -0.125.
    float swing = std::sin(t * swings * 2 * Mathf::PI) * (1 - t);
    if (swing < 0) swing *= elasticity;
    return punch * swing;
}

ShakeMotion::ShakeMotion(Vector3 strength, float seconds, int vibrato, float randomness, bool fadeOut) {
    // At least 2, so that one key lies between the zero ends. 10 jolts a second over 0.5 s make 5
    // jolts and 6 keys.
    const int jolts =
        std::max(2, static_cast<int>(std::lround(std::max(vibrato, 1) * std::max(seconds, 0.0f))));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    keys.push_back(Vector3(0));
    Vector3 direction = Random::OnUnitSphere();
    for (int i = 0; i < jolts - 1; ++i) {
        // With 5 jolts the fading amplitudes are 1, 0.8, 0.6 and 0.4.
        const float amplitude = fadeOut ? 1 - static_cast<float>(i) / jolts : 1;
        keys.push_back(direction * strength * amplitude);
        const Vector3 back = -direction;
        Vector3 axis = glm::cross(back, Random::OnUnitSphere());
        // A random vector almost in line with back leaves no usable axis, so up stands in.
        if (Vec3::SqrMagnitude(axis) < 1e-6f) axis = glm::cross(back, Vec3::up);
        direction = Vec3::Normalized(Quat::AngleAxis(Random::Range(-randomness, randomness), axis) * back);
    }
    keys.push_back(Vector3(0));
}

Vector3 ShakeMotion::operator()(float t) const {
    const float at = t * static_cast<float>(keys.size() - 1);
    // Capped so that t = 1 still has a next key: with 6 keys, at is 5, i is 4 and the blend lands
    // on key 5. A negative t would not convert to an index; VibrationTween clamps it first.
    const size_t i = std::min(static_cast<size_t>(at), keys.size() - 2);
    return Vec3::LerpUnclamped(keys[i], keys[i + 1], at - static_cast<float>(i));
}

}  // namespace engine
